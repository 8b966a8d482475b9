/*
 * Posts the game's database requests and hands each caller an answer or an error. The load, save
 * and count calls go through `ask` to `getDBdata`, which escapes the payload and builds the
 * request, and `send` repeats it after a failure. `getDBtime` also turns away times that are out
 * of date or unusable, and sets the game's clock if it has none.
 */
#include "framework/backend.h"

#include "framework/game.h"
#include "framework/key_files.h"
#include "wire/escape.h"

namespace pebpeb {
namespace {

// Counts the first send too. At 10 seconds each, a request that nobody answers fails after about
// 50 seconds.
constexpr int mostSends = 5;
/// The end of the year 9999. Beyond it an answer is no time.
constexpr UnixTime endOfTime = 253'402'300'800;

// The request is captured by value, since a repeat needs it after the caller has returned. Any
// status outside 200 to 299 counts as failed, a redirect included, and the next send follows
// without a pause.
void send(Http& http, const HttpRequest& request, int sendsLeft, OnAnswer onAnswer) {
    http.send(request, [&http, request, sendsLeft, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        if (response.succeeded()) {
            onAnswer({.response = response.body});
        } else if (sendsLeft > 1) {
            send(http, request, sendsLeft - 1, onAnswer);
        } else {
            onAnswer({.isError = true});
        }
    });
}

template <class Request>
void ask(Game& game, const Request& request, OnAnswer onAnswer) {
    getDBdata(game, getServerURL(game, request.table), wire::payloadOf(request), std::move(onAnswer));
}

} // namespace

void getDBdata(Game& game, const std::string& url, std::string_view payload, OnAnswer onAnswer) {
    HttpRequest request{.method = HttpRequest::Method::Post, .url = url, .body = wire::escape(payload)};
    // The length is that of the escaped body, so the headers are filled in only after it.
    request.headers = {{"Content-Type", std::string(wire::requestContentType)},
                       {"Accept-Language", std::string(wire::requestLanguage)},
                       {"Content-Length", std::to_string(request.body.size())}};
    // Without a listener the request goes out just once, and its failure is not reported.
    if (onAnswer) {
        send(game.platform.http, request, mostSends, std::move(onAnswer));
    } else {
        send(game.platform.http, request, 1, ignoreAnswer);
    }
}

void loadDB(Game& game, const wire::Load& load, OnAnswer onAnswer) {
    ask(game, load, std::move(onAnswer));
}

void loadDB(Game& game, wire::Table table, std::int64_t id, OnAnswer onAnswer) {
    loadDB(game, {.table = table, .where = wire::where("id", id)}, std::move(onAnswer));
}

void loadInstalledAccount(Game& game, OnAnswer onAnswer) {
    loadDB(game, {.table = wire::Table::masters, .where = wire::where("oudid", installId(game.platform))},
           std::move(onAnswer));
}

void saveDB(Game& game, const wire::Save& save, OnAnswer onAnswer) {
    ask(game, save, std::move(onAnswer));
}

void loadDBrankfb(Game& game, const wire::Rankfb& rankfb, OnAnswer onAnswer) {
    ask(game, rankfb, std::move(onAnswer));
}

void getDBcount(Game& game, wire::Table table, OnAnswer onAnswer) {
    ask(game, wire::Count{table}, std::move(onAnswer));
}

// Gives `onTime` an empty value when the answer holds no usable time. With `AfterResume::drop`, a
// suspension on the way means that `onTime` is never called; otherwise the question is asked anew.
void getDBtime(Game& game, std::function<void(std::optional<UnixTime>)> onTime, AfterResume late) {
    const auto onAnswer = [&game, resumes = game.resumes, onTime = std::move(onTime),
                           late](const BackendAnswer& answer) {
        // A time from before a suspension would set the clock back, and a day's bonus would be paid again.
        if (resumes != game.resumes) {
            if (late == AfterResume::drop) return;
            return getDBtime(game, onTime, late);
        }
        std::optional<UnixTime> time = wire::parseTime(answer.response);
        // An empty `time` passes both comparisons unchanged. Zero is refused because a
        // `TimeMaster` of 0 marks a clock not yet set.
        if (time == 0 || time >= endOfTime) time.reset();
        // Only the first time received sets the clock here; later ones just go to `onTime`.
        if (time && game.TimeMaster == 0) game.setClock(*time);
        onTime(time);
    };
    getDBdata(game, game.setting.url_main, wire::payloadOf(wire::GetTime{}), onAnswer);
}

// One address serves all tables, so the table makes no difference.
const std::string& getServerURL(const Game& game, wire::Table) {
    return game.setting.url_main;
}

std::string getServerErrorMessage() {
    return "通信エラーが発生しました。\n"
           "電波の良い場所でお楽しみください。\n"
           "何度も起こる場合は端末を再起動してください。";
}

} // namespace pebpeb
