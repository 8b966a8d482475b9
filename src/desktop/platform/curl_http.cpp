/*
 * Carries HTTP requests over curl's multi interface, so that many can be under way without
 * blocking the game. send() wraps each in a Transfer, which stays in `transfers_` until poll()
 * finds it done, and nothing moves on unless poll() is called. Answers, and failures to start, go
 * to the engine as posted calls and not straight to the sender.
 */
#include "desktop/platform/curl_http.h"

#include "desktop/environment.h"
#include "engine/engine.h"

#include <curl/curl.h>

#include <algorithm>

namespace pebpeb::desktop {
namespace {

/// A proxy could not reach this machine's own server. Naming hosts here replaces the user's list, so that is kept.
std::string hostsWithoutProxy() {
    std::string users = environmentVariable("no_proxy");
    if (users.empty()) users = environmentVariable("NO_PROXY");
    return users == "*" ? users : "localhost,127.0.0.0/8,::1," + users;
}

} // namespace

/// One request, from its sending to its answer.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Millis timeLimit, std::function<void(const HttpResponse&)> onResponse)
        : multi_(multi), request_(std::move(request)), onResponse_(std::move(onResponse)) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // curl keeps only a pointer to the body, so `request_` must hold it unchanged until the
        // transfer ends. The explicit size lets the body contain zero bytes.
        if (request_.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        // curl copies each line, so the temporary string may go, but the list itself must outlive
        // the transfer.
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        set(CURLOPT_HTTPHEADER, headers_);
        started_ = curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    }
    // curl holds `this` for receive(), and the handles have one owner, so a transfer can be
    // neither copied nor moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before it is freed, and the headers it points to
        // go last.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    CURL* handle() const { return easy_; }
    bool started() const { return started_; }

    /// The call that tells the sender how it went.
    Callback finish(bool arrived) {
        HttpResponse response;
        // Any status counts as arrived, a 404 too. A transfer that failed leaves the response at
        // its defaults.
        if (arrived) {
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            response = {static_cast<int>(status), std::move(received_), textOf(CURLINFO_CONTENT_TYPE),
                        textOf(CURLINFO_REDIRECT_URL)};
        }
        // The call owns all that it needs, so the transfer can be destroyed before it runs. The
        // moves mean that finish() works once.
        return [onResponse = std::move(onResponse_), response = std::move(response)] {
            if (onResponse) onResponse(response);
        };
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending: with a limit of 100 and 90 bytes held, 10 more fit, while 11
        // abort the transfer and it ends as not arrived.
        if (transfer.received_.size() + count > transfer.request_.sizeLimit) return CURL_WRITEFUNC_ERROR;
        transfer.received_.append(bytes, count);
        return count;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }

    std::string textOf(CURLINFO info) const {
        const char* text = nullptr;
        curl_easy_getinfo(easy_, info, &text);
        // The text belongs to the handle and is copied here. It is null when the answer had no
        // such header.
        return text ? text : "";
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    std::function<void(const HttpResponse&)> onResponse_;
    std::string received_;
    bool started_ = false;
};

CurlHttp::CurlHttp(Engine& engine, Millis timeLimit) : engine_(engine), timeLimit_(timeLimit) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Transfers detach themselves from `multi_` as they go, so they must go while it still exists.
    // Their senders hear nothing.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) {
    auto transfer = std::make_unique<Transfer>(multi_, std::move(request), timeLimit_, std::move(onResponse));
    if (!transfer->started()) return engine_.post(transfer->finish(false));
    transfers_.push_back(std::move(transfer));
    // Sent now, it can be answered by the next frame.
    poll();
}

void CurlHttp::poll() {
    if (!busy()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto done = std::ranges::find(transfers_, message->easy_handle, &Transfer::handle);
        // The result is read before the erase, which frees the handle and makes curl's message
        // invalid.
        engine_.post((*done)->finish(message->data.result == CURLE_OK));
        transfers_.erase(done);
    }
}

} // namespace pebpeb::desktop
