// The journey, with each of its requests failing in turn. To start afresh for each would take hours, so the process
// forks as the request is sent: the parent goes on as if nothing had happened, and the child meets the fault.
// PEBPEB_REQUEST=N lets only the Nth request fail.

#include "journey.h"
#include "support/way_home.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace pebpeb::test {
namespace {

struct Fault {
    std::string name;
    Fate fate;
    /// How many sends of the request it strikes. The client gives up after five.
    int sends = 1;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

Fate afterTimeOut(Fate fate) {
    fate.frames = 10 * framesPerSecond;
    return fate;
}

const Fault faults[] = {
    {"NeverDelivered", Fate::dropped(), 5},
    {"DeliveredByALateResend", afterTimeOut(Fate::dropped())},
    {"EveryAnswerLost", Fate::answerLost(), 5},
    {"FirstAnswerLost", afterTimeOut(Fate::answerLost())},
    {"AnsweredByAStranger", Fate::answered("<html>Please log in</html>")},
    {"AnswerGarbled", {.answer = HttpResponse{.status = 200, .body = R"([{"id":"1","name":"ぺ)"}}},
};

/// What a fault must not multiply.
struct Fortune {
    static Fortune of(Phone& phone) {
        World& world = phone.world();
        const Player player = phone.game().PLAYERS.value();
        return {.diamonds = player.diamond,
                .hearts = player.play + player.stock,
                .rows = world.lines("SELECT 'account ' || name FROM masters UNION ALL "
                                    "SELECT 'link to ' || idb FROM coops UNION ALL "
                                    "SELECT 'gift of ' || qty FROM presents WHERE eid = 1 UNION ALL "
                                    "SELECT 'purchase of ' || inappid FROM products UNION ALL "
                                    "SELECT 'ledger ' || qty || ' for ' || `case` FROM red")};
    }

    std::int64_t diamonds = 0;
    std::int64_t hearts = PLAYMAX;
    std::vector<std::string> rows;
};

/// The fortunes at the two ends of a chapter when all goes well.
struct Bounds {
    Fortune before;
    Fortune after;
};

auto between(std::int64_t one, std::int64_t other) {
    return testing::AllOf(testing::Ge(std::min(one, other)), testing::Le(std::max(one, other)));
}

/// What the hub would load of the player's row, which an operator may have changed.
void noteStoredBalance(Phone& phone, Fortune& fortune) {
    fortune.diamonds = phone.world().number("SELECT coalesce(max(diamond), 0) FROM players WHERE id = 1");
}

std::vector<Bounds> travelInFairWeather() {
    Phone phone{PhoneOptions{.trustsPages = true}};
    std::vector<Bounds> bounds;
    Fortune fortune;
    for (const Chapter& chapter : journey()) {
        SCOPED_TRACE(chapter.name);
        if (chapter.prepare) chapter.prepare(phone);
        noteStoredBalance(phone, fortune);
        EXPECT_NO_THROW(chapter.play(phone));
        phone.screenshot("journey_" + chapter.name);
        goHome(phone);
        EXPECT_TRUE(!chapter.done || chapter.done(phone));
        bounds.push_back({fortune, Fortune::of(phone)});
        fortune = bounds.back().after;
    }
    return bounds;
}

class Journey : public testing::TestWithParam<Fault> {
protected:
    Journey() {
        phone_.network.fate = [this](const Sent& sent) { return decide(sent); };
    }

    void travel(const Chapter& chapter, const Bounds& bounds) {
        try {
            if (chapter.prepare) chapter.prepare(phone_);
            playAsFarAsPossible(chapter);
            if (struck_) recover(chapter, bounds);
        } catch (const std::exception& error) {
            if (!struck_) throw;
            ADD_FAILURE() << error.what();
        }
        if (struck_) endChild();
    }

    int requests() const { return requests_; }

private:
    Fate decide(const Sent& sent) {
        if (!struck_ && isChosen(++requests_)) branchOff(sent);
        const bool same = struck_ && sent.request.url == struck_->url && sent.request.body == struck_->body;
        return same && sendsToStrike_-- > 0 ? GetParam().fate : Fate{};
    }

    static bool isChosen(int request) {
        const char* only = std::getenv("PEBPEB_REQUEST");
        return !only || std::stoi(only) == request;
    }

    void branchOff(const Sent& sent) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            struck_ = sent.request;
            failuresOfParent_ = failures();
            return;
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << "PEBPEB_REQUEST=" << requests_ << ": " << sent.request.url << ' ' << sent.payload;
    }

    [[noreturn]] void endChild() const {
        std::fflush(nullptr);
        _exit(failures() > failuresOfParent_ ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    static int failures() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    void playAsFarAsPossible(const Chapter& chapter) {
        try {
            chapter.play(phone_);
        } catch (const Sidetracked&) {
            if (!struck_) throw;
        }
        goHome(phone_);
    }

    /// The errand must come off once, both in the game that met the fault and by what the next start finds.
    void recover(const Chapter& chapter, const Bounds& bounds) {
        sendsToStrike_ = 0;
        finish(chapter, bounds);
        SCOPED_TRACE("after a restart");
        phone_.restart();
        goHome(phone_);
        finish(chapter, bounds);
    }

    void finish(const Chapter& chapter, const Bounds& bounds) {
        if (chapter.done && !chapter.done(phone_)) {
            chapter.play(phone_);
            goHome(phone_);
            EXPECT_TRUE(chapter.done(phone_));
        }
        const Fortune fortune = Fortune::of(phone_);
        EXPECT_THAT(fortune.rows, testing::IsSubsetOf(bounds.after.rows));
        EXPECT_THAT(fortune.diamonds, between(bounds.before.diamonds, bounds.after.diamonds));
        EXPECT_THAT(fortune.hearts, between(bounds.before.hearts, bounds.after.hearts));
        if (!chapter.done) return;
        // A fault may spare the player a payment, but must not cost a gain.
        EXPECT_GE(fortune.diamonds, bounds.after.diamonds);
        EXPECT_GE(fortune.hearts, bounds.after.hearts);
    }

    Phone phone_{PhoneOptions{.trustsPages = true}};
    int requests_ = 0;
    /// Only in a child: the request that fails.
    std::optional<HttpRequest> struck_;
    int sendsToStrike_ = GetParam().sends;
    int failuresOfParent_ = 0;
};

TEST_P(Journey, EndsInTheHubWithNothingDoubledWhicheverRequestFails) {
    const std::vector<Bounds> bounds = travelInFairWeather();
    ASSERT_FALSE(HasFailure());

    auto itsBounds = bounds.begin();
    for (const Chapter& chapter : journey()) {
        SCOPED_TRACE(chapter.name);
        travel(chapter, *itsBounds++);
    }
    fmt::print("{} requests\n", requests());
}

INSTANTIATE_TEST_SUITE_P(, Journey, testing::ValuesIn(faults), testing::PrintToStringParamName());

} // namespace
} // namespace pebpeb::test
