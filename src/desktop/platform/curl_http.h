#pragma once

#include "engine/platform/http.h"
#include "engine/time.h"

#include <memory>

namespace pebpeb {
class Engine;
}

namespace pebpeb::desktop {

/// HTTP and HTTPS over libcurl, without a thread: requests move on whenever `poll` is called.
class CurlHttp : public Http {
public:
    explicit CurlHttp(Engine& engine, Millis timeLimit = 10s);
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;

    void send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) override;

    /// Never waits. Posts the answers that have come to the engine.
    void poll();
    bool busy() const { return !transfers_.empty(); }

private:
    class Transfer;

    Engine& engine_;
    Millis timeLimit_;
    /// libcurl's `CURLM`.
    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace pebpeb::desktop
