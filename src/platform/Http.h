#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Time.h"
#include "platform/Platform.h"

namespace pellow::platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct FormField {
    std::string name;
    std::string value;
    /// Makes the field a file, in a multipart form.
    std::string fileName;
    std::string contentType;
};

enum class HttpMethod { Get, PostForm, PostMultipart };

struct HttpRequest {
    /// Only http and https are followed, also after a redirect.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    std::vector<FormField> form;
    Seconds connectTimeout = 20s;
    Seconds timeout = 60s;
    /// A longer answer counts as none.
    std::size_t maxBytes = 64 << 20;
};

struct HttpResponse {
    /// 0 when no answer came: no connection, a time-out, a refused address.
    int status = 0;
    /// The status line's words, or why no answer came. It never holds the address, which may carry a secret.
    std::string message;
    HttpHeaders headers;
    std::string body;

    bool received() const { return status != 0; }
    bool success() const { return status >= 200 && status < 300; }
    /// Whatever its case; empty when there is none.
    std::string header(std::string_view name) const;
};

/// Web requests. They run off the main thread.
class Http {
public:
    virtual ~Http() = default;

    virtual void send(HttpRequest request, Callback<const HttpResponse&> done) = 0;
};

/// Whether the address begins with http:// or https:// and holds no control character.
bool isWebAddress(std::string_view url);

}  // namespace pellow::platform
