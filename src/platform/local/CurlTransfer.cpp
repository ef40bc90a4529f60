#include "platform/local/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>

#include "base/Strings.h"

namespace pellow::platform {

namespace {

constexpr long MaxRedirects = 5;
constexpr const char* WebProtocols = "http,https";

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

std::string partOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    const Handle<char, curl_free> owned(text);
    return text ? text : "";
}

long milliseconds(Seconds length) {
    return std::max<long>(1, std::chrono::duration_cast<std::chrono::milliseconds>(length).count());
}

class Transfer {
public:
    Transfer(const HttpRequest& request, std::stop_token stop) : request_(request), stop_(std::move(stop)) {}

    HttpResponse run() {
        if (!curl_) {
            return {.message = "The HTTP client could not be started"};
        }
        setConnection();
        setHeaders();
        setForm();
        setReceivers();
        const CURLcode code = perform();
        if (code != CURLE_OK) {
            return {.message = code == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(code)};
        }
        long status = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        return std::move(response_);
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(curl_.get(), option, value); }

    void setConnection() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request_.connectTimeout));
        set(CURLOPT_TIMEOUT_MS, milliseconds(request_.timeout));
        // A proxy would reach its own machine, not this one.
        if (const std::string host = Address::of(request_.url).host; host == "127.0.0.1" || host == "localhost") {
            set(CURLOPT_PROXY, "");
        }
    }

    void setHeaders() {
        addHeader("Expect:");
        for (const auto& [name, value] : request_.headers) {
            const std::string line = name + ": " + value;
            addHeader(line.substr(0, line.find_first_of("\r\n")));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void addHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    void setForm() {
        if (request_.method == HttpMethod::PostForm) {
            std::vector<std::string> pairs;
            for (const FormField& field : request_.form) {
                pairs.push_back(urlEncode(field.name) + "=" + urlEncode(field.value));
            }
            set(CURLOPT_COPYPOSTFIELDS, join(pairs, "&").c_str());
        } else if (request_.method == HttpMethod::PostMultipart) {
            parts_.reset(curl_mime_init(curl_.get()));
            for (const FormField& field : request_.form) {
                curl_mimepart* part = curl_mime_addpart(parts_.get());
                curl_mime_name(part, field.name.c_str());
                curl_mime_data(part, field.value.data(), field.value.size());
                curl_mime_filename(part, field.fileName.empty() ? nullptr : field.fileName.c_str());
                curl_mime_type(part, field.contentType.empty() ? nullptr : field.contentType.c_str());
            }
            set(CURLOPT_MIMEPOST, parts_.get());
        }
    }

    template <bool (Transfer::*Take)(std::string_view)>
    static std::size_t receive(char* data, std::size_t, std::size_t length, void* self) {
        return (static_cast<Transfer*>(self)->*Take)({data, length}) ? length : 0;
    }

    void setReceivers() {
        set(CURLOPT_HEADERFUNCTION, &receive<&Transfer::takeHeader>);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &receive<&Transfer::takeBody>);
        set(CURLOPT_WRITEDATA, this);
    }

    bool takeHeader(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // Each answer of a chain of redirects starts afresh. The line reads "HTTP/1.1 404 Not Found".
            const auto words = line.find(' ', line.find(' ') + 1);
            response_ = {.message = words == std::string_view::npos ? "" : trim(line.substr(words))};
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            response_.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
        }
        return fits(line);
    }

    bool takeBody(std::string_view bytes) {
        response_.body += bytes;
        return fits(bytes);
    }

    bool fits(std::string_view bytes) {
        received_ += bytes.size();
        return received_ <= request_.maxBytes;
    }

    /// Through the multi interface, whose wait can be cut short when the game quits.
    CURLcode perform() {
        constexpr int WaitMilliseconds = 1000;
        const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        const std::stop_callback wake(stop_, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), curl_.get());
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop_.stop_requested()) {
            curl_multi_poll(multi.get(), nullptr, 0, WaitMilliseconds, nullptr);
        }
        int left = 0;
        const CURLMsg* end = curl_multi_info_read(multi.get(), &left);
        const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), curl_.get());
        return code;
    }

    const HttpRequest& request_;
    std::stop_token stop_;
    HttpResponse response_;
    std::size_t received_ = 0;
    Handle<curl_slist, curl_slist_free_all> headers_;
    Handle<curl_mime, curl_mime_free> parts_;
    Handle<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
};

}  // namespace

Address Address::of(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return {};
    }
    return {toLower(partOf(parsed.get(), CURLUPART_HOST)), partOf(parsed.get(), CURLUPART_PATH, CURLU_URLDECODE),
            partOf(parsed.get(), CURLUPART_QUERY)};
}

bool isPlaceholderHost(std::string_view host) {
    return host.ends_with(".invalid");
}

HttpResponse transfer(const HttpRequest& request, std::stop_token stop) {
    return Transfer(request, std::move(stop)).run();
}

}  // namespace pellow::platform
