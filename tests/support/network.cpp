/*
 * Stands in for the connection between a phone and the server: a send is logged, given its fate,
 * and answered at once, but the answer is held back for a number of frames. The owner calls
 * advance() once a frame and runs what it returns, so no answer arrives inside send() itself.
 */
#include "support/network.h"

#include "wire/escape.h"

namespace pebpeb::test {
namespace {

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string targetOf(const std::string& url) {
    const std::size_t path = url.find('/', url.find("://") + 3);
    return path == url.npos ? "/" : url.substr(path);
}

} // namespace

void Network::send(HttpRequest request, std::function<void(const HttpResponse&)> onResponse) {
    log.push_back({request, wire::unescape(request.body).value_or("")});
    const Fate met = fate ? fate(log.back()) : Fate{};

    // The argument of value_or() is worked out even when the fate brings its own answer. That is
    // how a lost answer still leaves its effects on the server.
    HttpResponse response = met.answer.value_or(met.reachesServer ? askServer(request) : HttpResponse{});
    if (response.body.size() > request.sizeLimit) response = {};
    underWay_.push_back({met.frames, [response, onResponse = std::move(onResponse)] { onResponse(response); }});
}

void Network::spoil(std::string part, Fate itsFate) {
    // The earlier rule is kept inside the new one, so the latest spoil() is asked first and the
    // older ones still hold.
    fate = [part = std::move(part), itsFate = std::move(itsFate), earlier = fate](const Sent& sent) {
        if (holds(sent.payload, part) || holds(sent.request.url, part)) return itsFate;
        return earlier ? earlier(sent) : Fate{};
    };
}

std::vector<std::string> Network::payloads(std::string_view part) const {
    std::vector<std::string> found;
    for (const Sent& sent : log) {
        if (holds(sent.payload, part)) found.push_back(sent.payload);
    }
    return found;
}

// With one frame left, an answer is due at the next call. The callbacks are handed back, not run
// here, so a request they send cannot join the list during this pass.
std::vector<std::function<void()>> Network::advance() {
    std::vector<std::function<void()>> due;
    for (Answer& answer : underWay_) {
        if (--answer.framesLeft <= 0) due.push_back(std::move(answer.deliver));
    }
    underWay_.remove_if([](const Answer& answer) { return answer.framesLeft <= 0; });
    return due;
}

HttpResponse Network::askServer(const HttpRequest& request) {
    const char* method = request.method == HttpRequest::Method::Post ? "POST" : "GET";
    server::Request asked{method, targetOf(request.url), request.body};
    for (const auto& [name, value] : request.headers) {
        if (name == "Accept-Language") asked.language = value;
    }
    const server::Response response = service_.handle(asked);
    return {.status = response.status, .body = response.body, .contentType = response.contentType};
}

} // namespace pebpeb::test
