/*
 * Carries out one HTTP request with libcurl and blocks the calling thread until it ends.
 * `transfer` builds a `Transfer`, whose `run` sets the options on an easy handle, drives it
 * through a multi handle, and collects status line, headers and body by callbacks into one
 * response. Failures are not thrown by `run` itself but come back as a response with just a
 * message. The table of library functions is opened once and shared by all threads, while the
 * handles belong to a single `Transfer`. A stop request wakes the waiting thread and ends the
 * transfer early.
 */
#include "platform/local/CurlTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "base/Library.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/local/Address.h"

namespace pellow::platform {

namespace {

// A `long`, because libcurl reads numeric options as `long` from a variable argument list, where
// nothing converts an `int`.
constexpr long MaxRedirects = 5;
constexpr const char* WebProtocols = "http,https";

/// libcurl's functions. The library, and the thirty or so libraries behind it (for TLS, Kerberos, LDAP, SSH, ...), are
/// opened when the first request for a real host is carried out, not before the game starts.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_mime_init) mimeInit = nullptr;
    decltype(&curl_mime_addpart) mimeAddpart = nullptr;
    decltype(&curl_mime_name) mimeName = nullptr;
    decltype(&curl_mime_data) mimeData = nullptr;
    decltype(&curl_mime_filename) mimeFilename = nullptr;
    decltype(&curl_mime_type) mimeType = nullptr;
    decltype(&curl_mime_free) mimeFree = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;

    /// Empty when the library or one of its functions is missing, or when it cannot start. It stays loaded.
    static std::optional<CurlLibrary> open() {
        CurlLibrary curl;
        // The fields are filled in place by name, so a further function needs both a field and a
        // row here.
        const std::string error = openLibrary("libcurl.so.4", {{"curl_global_init", curl.globalInit},
                                                               {"curl_easy_init", curl.easyInit},
                                                               {"curl_easy_cleanup", curl.easyCleanup},
                                                               {"curl_easy_setopt", curl.easySetopt},
                                                               {"curl_easy_getinfo", curl.easyGetinfo},
                                                               {"curl_easy_strerror", curl.easyStrerror},
                                                               {"curl_slist_append", curl.slistAppend},
                                                               {"curl_slist_free_all", curl.slistFreeAll},
                                                               {"curl_mime_init", curl.mimeInit},
                                                               {"curl_mime_addpart", curl.mimeAddpart},
                                                               {"curl_mime_name", curl.mimeName},
                                                               {"curl_mime_data", curl.mimeData},
                                                               {"curl_mime_filename", curl.mimeFilename},
                                                               {"curl_mime_type", curl.mimeType},
                                                               {"curl_mime_free", curl.mimeFree},
                                                               {"curl_multi_init", curl.multiInit},
                                                               {"curl_multi_cleanup", curl.multiCleanup},
                                                               {"curl_multi_add_handle", curl.multiAddHandle},
                                                               {"curl_multi_remove_handle", curl.multiRemoveHandle},
                                                               {"curl_multi_perform", curl.multiPerform},
                                                               {"curl_multi_poll", curl.multiPoll},
                                                               {"curl_multi_wakeup", curl.multiWakeup},
                                                               {"curl_multi_info_read", curl.multiInfoRead}});
        if (!error.empty()) {
            logWarning("Playing offline: {}", error);
            return std::nullopt;
        }
        // Otherwise the first handle would start the library, which builds before 7.84 cannot do on two threads at
        // once, and the first transfers may well start together. This runs once, while other callers wait.
        if (const CURLcode code = curl.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            logWarning("Playing offline: the network library could not start: {}", curl.easyStrerror(code));
            return std::nullopt;
        }
        // The copy carries the function pointers along, and they stay valid because the library is
        // not unloaded.
        return curl;
    }
};

/// Null when the library cannot be used. The first call opens it, and calls on other threads meanwhile wait for it.
const CurlLibrary* curlLibrary() {
    // A static local is initialised once, even when several threads arrive together. A failure is
    // remembered too: there is no second attempt, and the warning is logged one time, until the
    // program starts anew.
    static const std::optional<CurlLibrary> library = CurlLibrary::open();
    return library ? &*library : nullptr;
}

/// Only handles that the library made are freed, so it is there.
template <auto CurlLibrary::*Free>
struct Freeing {
    void operator()(auto* handle) const { (curlLibrary()->*Free)(handle); }
};

// The library's own handles as `unique_ptr`, each freed by the function named in its type. A null
// handle is never passed to that function, so a failed start needs no special care.
template <class T, auto CurlLibrary::*Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

// At least 1, because libcurl takes a timeout of 0 for its default or for no limit at all. A
// length under a millisecond would otherwise be cut to 0 and lift the limit it was meant to set.
long milliseconds(Seconds length) {
    return std::max<long>(1, std::chrono::duration_cast<std::chrono::milliseconds>(length).count());
}

// Good for one `run`: the response is moved out at the end and the byte count is not reset. The
// library is given `this` for its callbacks, so the object must stay where it is while the
// transfer goes on.
class Transfer {
public:
    Transfer(const HttpRequest& request, std::stop_token stop) : request_(request), stop_(std::move(stop)) {}

    HttpResponse run() {
        // Null when the library is missing as well as when it could not make a handle, so the
        // calls below need no check of `library_`.
        if (!curl_) {
            return {.message = "The HTTP client could not be started"};
        }
        setConnection();
        setHeaders();
        setForm();
        setReceivers();
        const CURLcode code = perform();
        if (code != CURLE_OK) {
            // The receivers end a transfer by taking fewer bytes than offered, which libcurl
            // reports as a write error. Its own text for that would speak of writing, not of the
            // size limit. Whatever had arrived by then is dropped.
            return {.message = code == CURLE_WRITE_ERROR ? "The answer is too large" : library_->easyStrerror(code)};
        }
        // Must be a `long`, since libcurl writes one through the pointer. An answer such as 404
        // also gets here: it counts as a finished transfer, and the caller has to look at the
        // status.
        long status = 0;
        library_->easyGetinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        return std::move(response_);
    }

private:
    // The value goes into a variable argument list exactly as typed, so numbers must be given as
    // `1L` and strings as `const char*`. A `std::string` or a plain `1` would be misread.
    void set(CURLoption option, auto value) { library_->easySetopt(curl_.get(), option, value); }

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
        // A header without a value tells libcurl to leave out its own. Otherwise it may send
        // `Expect: 100-continue` before a larger body and wait for a reply that many servers never
        // give.
        addHeader("Expect:");
        for (const auto& [name, value] : request_.headers) {
            const std::string line = name + ": " + value;
            // Cut at the first line break, so that a value such as `a\r\nX: b` sends `a` and
            // cannot add a header of its own.
            addHeader(line.substr(0, line.find_first_of("\r\n")));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    // Appending returns the head of the same list, or of a new one when there was none. `release`
    // has to come first: otherwise `reset` would free the old head, which is still part of the
    // list.
    void addHeader(const std::string& line) { headers_.reset(library_->slistAppend(headers_.release(), line.c_str())); }

    // Other methods set nothing here, and libcurl then sends its default, a GET.
    void setForm() {
        if (request_.method == HttpMethod::PostForm) {
            std::vector<std::string> pairs;
            for (const FormField& field : request_.form) {
                // Names and values are encoded one by one, so that an `&` or `=` inside them is
                // not taken for a separator. The joined text is a temporary, which is why the
                // option that copies its data is used.
                pairs.push_back(urlEncode(field.name) + "=" + urlEncode(field.value));
            }
            set(CURLOPT_COPYPOSTFIELDS, join(pairs, "&").c_str());
        } else if (request_.method == HttpMethod::PostMultipart) {
            // The library does not copy the parts when they are set, so they are kept in a member
            // until the transfer is over.
            parts_.reset(library_->mimeInit(curl_.get()));
            for (const FormField& field : request_.form) {
                curl_mimepart* part = library_->mimeAddpart(parts_.get());
                library_->mimeName(part, field.name.c_str());
                // The size is passed along, so a value may hold zero bytes, as a picture does.
                library_->mimeData(part, field.value.data(), field.value.size());
                // A null file name leaves the part an ordinary field; one with a name is sent as a
                // file.
                library_->mimeFilename(part, field.fileName.empty() ? nullptr : field.fileName.c_str());
                library_->mimeType(part, field.contentType.empty() ? nullptr : field.contentType.c_str());
            }
            set(CURLOPT_MIMEPOST, parts_.get());
        }
    }

    /// Called from inside the library, which an exception must not cross: a part that cannot be kept, as when memory
    /// runs out, ends the transfer as a failed write.
    template <bool (Transfer::*Take)(std::string_view)>
    static std::size_t receive(char* data, std::size_t, std::size_t length, void* self) noexcept {
        try {
            // Any count other than `length` makes libcurl stop. The unnamed parameter is the size
            // of one item, which libcurl always gives as 1.
            return (static_cast<Transfer*>(self)->*Take)({data, length}) ? length : 0;
        } catch (...) {
            return 0;
        }
    }

    void setReceivers() {
        set(CURLOPT_HEADERFUNCTION, &receive<&Transfer::takeHeader>);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &receive<&Transfer::takeBody>);
        set(CURLOPT_WRITEDATA, this);
    }

    // Gets one line per call, line break included, which `trim` takes off the stored values.
    bool takeHeader(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // Each answer of a chain of redirects starts afresh. The line reads "HTTP/1.1 404 Not Found".
            const auto words = line.find(' ', line.find(' ') + 1);
            // The search finds the second space, so the example leaves `Not Found`. A line without
            // a reason gives an empty message. Assigning a whole new response also drops the
            // headers and body of the answer before it.
            response_ = {.message = words == std::string_view::npos ? "" : trim(line.substr(words))};
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            response_.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
        }
        return fits(line);
    }

    bool takeBody(std::string_view bytes) {
        // Added before the check, so the body may pass the limit by one piece, but `run` then
        // discards it.
        response_.body += bytes;
        return fits(bytes);
    }

    // Counts header lines and body together, across all answers of a chain of redirects, because
    // `takeHeader` does not reset the total. Exactly `maxBytes` still passes.
    bool fits(std::string_view bytes) {
        received_ += bytes.size();
        return received_ <= request_.maxBytes;
    }

    /// Through the multi interface, whose wait can be cut short when the game quits.
    CURLcode perform() {
        constexpr int WaitMilliseconds = 1000;
        const Handle<CURLM, &CurlLibrary::multiCleanup> multi(library_->multiInit());
        // Declared after `multi` and so destroyed before it. That destructor waits for a callback
        // running on another thread, so the multi handle is not freed under it. Waking is the one
        // call on a multi handle that libcurl allows from another thread. If the stop came
        // earlier, the callback runs right here.
        const std::stop_callback wake(stop_, [&] { library_->multiWakeup(multi.get()); });
        library_->multiAddHandle(multi.get(), curl_.get());
        int running = 0;
        // `multiPerform` does what can be done without waiting, and `multiPoll` then sleeps until
        // there is traffic, a wake-up, or a second has gone by.
        while (library_->multiPerform(multi.get(), &running) == CURLM_OK && running > 0 && !stop_.stop_requested()) {
            library_->multiPoll(multi.get(), nullptr, 0, WaitMilliseconds, nullptr);
        }
        int left = 0;
        // With one transfer there is at most one message, and none when the loop ended before the
        // transfer did, as after a stop. That case is reported as aborted. The code is read before
        // the handle is removed, because removal makes the message invalid.
        const CURLMsg* end = library_->multiInfoRead(multi.get(), &left);
        const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The easy handle outlives the multi handle, since `run` still asks it for the status, so
        // the two are parted first.
        library_->multiRemoveHandle(multi.get(), curl_.get());
        return code;
    }

    // A reference, so the request must outlive the transfer; `transfer` sees to that by finishing
    // within the call.
    const HttpRequest& request_;
    std::stop_token stop_;
    HttpResponse response_;
    std::size_t received_ = 0;
    // Must stay above `curl_`, whose initialiser uses it. Members are destroyed from the last to
    // the first, so the easy handle goes before the header list and the form parts that it points
    // to.
    const CurlLibrary* library_ = curlLibrary();
    Handle<curl_slist, &CurlLibrary::slistFreeAll> headers_;
    Handle<curl_mime, &CurlLibrary::mimeFree> parts_;
    Handle<CURL, &CurlLibrary::easyCleanup> curl_{library_ ? library_->easyInit() : nullptr};
};

}  // namespace

// The temporary lives until `run` has returned, and its handles are freed right after, whether the
// transfer succeeded or not.
HttpResponse transfer(const HttpRequest& request, std::stop_token stop) {
    return Transfer(request, std::move(stop)).run();
}

}  // namespace pellow::platform
