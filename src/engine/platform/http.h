#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pebpeb {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// A longer answer is cut off and counts as not having arrived.
    std::size_t sizeLimit = std::size_t{4} << 20;
};

struct HttpResponse {
    /// 0 when no whole answer arrived.
    int status = 0;
    std::string body;
    std::string contentType;
    /// Where a redirect leads. Redirects are never followed unasked.
    std::string location;

    bool succeeded() const { return status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;

    /// Returns at once. `onResponse` runs exactly once, in a later frame; a send is given up after 10 seconds.
    virtual void send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) = 0;
};

} // namespace pebpeb
