#pragma once

#include "engine/platform/http.h"
#include "server/service.h"

#include <list>

namespace pebpeb::test {

/// One send, as the network saw it.
struct Sent {
    HttpRequest request;
    /// The body, unescaped: "findCase@save&table@players&…".
    std::string payload;
};

/// What becomes of one send.
struct Fate {
    /// It never reaches the server.
    static Fate dropped() { return {.reachesServer = false, .answer = HttpResponse{}}; }
    /// The server carries it out, but the answer never arrives.
    static Fate answerLost() { return {.answer = HttpResponse{}}; }
    /// Something other than the server answers, with the status 200.
    static Fate answered(std::string body) {
        return {.reachesServer = false, .answer = HttpResponse{.status = 200, .body = std::move(body)}};
    }
    static Fate page(std::string html) {
        return {.reachesServer = false, .answer = HttpResponse{200, std::move(html), "text/html"}};
    }
    static Fate redirected(std::string url) {
        return {.reachesServer = false, .answer = HttpResponse{.status = 302, .location = std::move(url)}};
    }
    static Fate slow(int frames) { return {.frames = frames}; }

    bool reachesServer = true;
    /// In place of the server's.
    std::optional<HttpResponse> answer;
    /// How long the answer takes.
    int frames = 1;
};

/// Carries a phone's requests to the real server without a socket, whatever their host.
class Network : public Http {
public:
    explicit Network(server::Service& service) : service_(service) {}

    void send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) override;

    /// From now on every send whose payload or URL holds `part` meets this fate.
    void spoil(std::string part, Fate itsFate = Fate::dropped());
    void heal() { fate = {}; }

    /// The payloads sent so far that hold `part`.
    std::vector<std::string> payloads(std::string_view part = "") const;
    bool idle() const { return underWay_.empty(); }

    /// Gives the answers that are due in this frame.
    std::vector<std::function<void()>> advance();
    /// Forgets the answers under way, as when the app has ended.
    void hangUp() { underWay_.clear(); }

    /// Decides each send; without it, all go well.
    std::function<Fate(const Sent&)> fate;
    std::vector<Sent> log;

private:
    struct Answer {
        int framesLeft;
        std::function<void()> deliver;
    };

    HttpResponse askServer(const HttpRequest& request);

    server::Service& service_;
    std::list<Answer> underWay_;
};

} // namespace pebpeb::test
