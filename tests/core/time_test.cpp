// The device's time text, the countdown on game time, and the time server's request against a
// real HTTP server on loopback.
#include "core/countdown.h"
#include "core/device_time.h"
#include "engine/desktop/curl_http.h"
#include "engine/time/scheduler.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <utility>

namespace gw::testing {
namespace {

using std::chrono::seconds;

TEST(DeviceTimeTest, TheTimeTextPadsEveryField) {
    engine::VirtualClock clock{*engine::parseLocalTime("2031-03-04 09:05:07")};
    EXPECT_EQ(getDeviceTime(clock), "2031-03-04 09:05:07");
    // 365 days end one calendar day short of the same date, because 29 February 2032 lies between.
    EXPECT_EQ(timeToString(deviceSeconds(clock) + seconds(3600 * 24 * 365)), "2032-03-03 09:05:07");
    // The fields are run together into one number with their zeros kept; it has 14 digits and
    // needs a 64-bit type.
    EXPECT_EQ(compactDateTime(deviceSeconds(clock)), 20310304090507);
}

TEST(DeviceTimeTest, TimesAreFoundInsideTextAndAnythingElseCountsAsNothing) {
    EXPECT_EQ(stringToTime("at 2030-12-31 23:59:58 sharp"),
              (TimeParts{"2030", "12", "31", "23", "59", "58"}));
    // The parts stay text exactly as found, so single digits are accepted and not padded. A date
    // without a time, as below, gives nothing at all.
    EXPECT_EQ(stringToTime("7-8-9 1:2:3"), (TimeParts{"7", "8", "9", "1", "2", "3"}));
    EXPECT_FALSE(stringToTime("2030-12-31"));
    EXPECT_FALSE(stringToTime(""));
    EXPECT_EQ(timeDifference("2030-01-01 12:00:00", "2030-01-01 12:00:00"), seconds(0));
    // The result is the first time minus the second, here across midnight. The next line crosses
    // the end of February in 2030, which is no leap year, so it is one day.
    EXPECT_EQ(timeDifference("2030-01-02 00:00:10", "2030-01-01 23:59:50"), seconds(20));
    EXPECT_EQ(timeDifference("2030-03-01 00:00:00", "2030-02-28 00:00:00"), seconds(86400));
    const auto t = timeOf("1970-01-02 00:00:00");
    // Times count from the start of 1970 with no time zone shift, so this holds on a machine in
    // any zone. Text without a time counts as 0, which leaves the whole 86400 in the line after.
    EXPECT_EQ(t, seconds(86400));
    EXPECT_EQ(timeDifference("1970-01-02 00:00:00", "no time here"), seconds(86400));
}

class CountdownTest : public ::testing::Test {
protected:
    engine::Scheduler scheduler;
    std::vector<int> heard;
    int completed = 0;
    void runSeconds(int n) {
        for (int i = 0; i < n * engine::kTicksPerSecond; ++i) {
            // The tick moves first, so that a timer due on this tick runs in this round and n
            // seconds bring exactly n one-second ticks.
            scheduler.advanceTick();
            scheduler.runTimers();
        }
    }
    CountdownOptions counting(seconds tick, seconds duration) {
        return {tick, duration, [this](const CountdownStep& s) { heard.push_back(int(s.duration.count())); },
                [this](const CountdownStep& s) {
                    ++completed;
                    // The countdown must already have stopped when completion is reported, so a
                    // handler may look at it or start it again.
                    EXPECT_FALSE(s.target.running());
                }};
    }
};

TEST_F(CountdownTest, CountsDownEachTickAndPutsItsDurationBackAtTheEnd) {
    Countdown plain(scheduler);
    EXPECT_EQ(plain.tick(), seconds(1));
    EXPECT_EQ(plain.duration(), seconds(10));
    plain.start();
    runSeconds(10);
    EXPECT_FALSE(plain.running());
    EXPECT_EQ(plain.duration(), seconds(10));

    Countdown uneven(scheduler, counting(seconds(3), seconds(10)));
    uneven.start();
    runSeconds(13);
    // The end comes at the first tick that leaves nothing: 10 - 3 - 3 - 3 - 3 = -2 after 12
    // seconds. That last value is reported below zero, not clipped to 0.
    EXPECT_EQ(heard, (std::vector<int>{7, 4, 1, -2}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(uneven.duration(), seconds(10));
}

TEST_F(CountdownTest, TheDurationCanBeSetWhileItRunsAndStoppingKeepsIt) {
    Countdown energy(scheduler, counting(seconds(1), seconds(720)));
    energy.start();
    runSeconds(2);
    EXPECT_EQ(heard, (std::vector<int>{719, 718}));
    // Takes effect in the running countdown, so three more ticks end it, but it does not replace
    // the duration that is put back at the end.
    energy.setDuration(seconds(3));
    runSeconds(3);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(energy.duration(), seconds(720)) << "the duration it had when started";

    energy.start();
    runSeconds(5);
    energy.stop();
    // Cancelling after a stop must keep the 715 seconds as well; only running to the end puts the
    // starting duration back.
    energy.cancel();
    EXPECT_EQ(energy.duration(), seconds(715));
    runSeconds(5);
    EXPECT_EQ(energy.duration(), seconds(715));
    energy.start();
    energy.start();  // a second start starts over rather than running twice
    runSeconds(1);
    // The restart goes on from 715. Two timers running at once would have taken off two seconds
    // and left 713.
    EXPECT_EQ(energy.duration(), seconds(714));
}

class ServerTimeTest : public GameFixture {
protected:
    ServerTimeTest() {
        // Set before any launch, so that the game started by launch() makes its requests through
        // real curl.
        makeHttp = [] { return std::make_unique<engine::CurlHttp>(); };
    }
    // The settings the next launch reads, with the time server on loopback.
    void serve(engine::testing::LoopbackServer& server) {
        auto settings = nlohmann::json::parse(std::ifstream(fs::path(GRAVEWICK_ASSETS) / "settings.json"));
        settings["timeServer"] = server.url("");
        std::ofstream(ownResources / "settings.json") << settings.dump();
    }
};

TEST_F(ServerTimeTest, AnAnswerIsTheServersTime) {
    engine::testing::LoopbackServer server(
        [](const std::string&) { return engine::testing::httpAnswer(200, "2030-06-01 08:00:00"); });
    serve(server);
    launch();
    const ServerTimeReply& reply = game().getServerTime();
    EXPECT_EQ(reply.serverTime, "2030-06-01 08:00:00");
    EXPECT_EQ(timeToString(reply.serverTimestamp), "2030-06-01 08:00:00");
    EXPECT_EQ(reply.deviceTimestamp, game().deviceSeconds());
    // One request in all, so the launch itself asks for no time. The blank after the path below
    // also shows that no query follows it.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_THAT(server.requests()[0], ::testing::StartsWith("GET /datekp.php "));
    EXPECT_THAT(server.requests()[0], ::testing::HasSubstr("Content-Type: TEXT/PLAIN"));
}

TEST_F(ServerTimeTest, GarbageLeavesTheDevicesTimeAndSilenceTheLastAnswer) {
    engine::testing::LoopbackServer garbage(
        [](const std::string&) { return engine::testing::httpAnswer(200, "<html>teapot</html>"); });
    serve(garbage);
    launch();
    // Copied rather than bound by reference, because the game that owns the reply is shut down a
    // few lines on.
    const ServerTimeReply first = game().getServerTime();
    EXPECT_EQ(first.serverTime, "<html>teapot</html>");
    // The raw text is kept as it came, but as no time can be read from it the timestamp falls back
    // to the device's.
    EXPECT_EQ(first.serverTimestamp, game().deviceSeconds());
    quit();

    // A server that answers once and then never again: the answer outlives the silence.
    engine::testing::LoopbackServer onceThenSilent(
        [answered = false](const std::string&) mutable -> std::optional<std::string> {
            // std::exchange gives back the old flag, false on the first request and true from then
            // on. Returning nothing leaves the client waiting without an answer.
            if (std::exchange(answered, true)) return std::nullopt;
            return engine::testing::httpAnswer(200, "2030-06-01 08:00:00");
        });
    serve(onceThenSilent);
    launch();
    EXPECT_EQ(game().getServerTime().serverTime, "2030-06-01 08:00:00");
    Console console;
    // Measured in real time, since the wait is in a real connection and not in the game's ticks.
    // The bound of eight seconds leaves three to spare on a slow machine.
    const auto started = std::chrono::steady_clock::now();
    const ServerTimeReply second = game().getServerTime();
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(second.serverTime, "2030-06-01 08:00:00") << "a request that brings nothing changes nothing";
    EXPECT_EQ(timeToString(second.serverTimestamp), "2030-06-01 08:00:00");
    EXPECT_EQ(second.deviceTimestamp, game().deviceSeconds());
    EXPECT_THAT(console.take(), ::testing::HasSubstr("no answer from the time server"));
    EXPECT_LT(waited, std::chrono::seconds(8)) << "the request gives up after five seconds";
}

}  // namespace
}  // namespace gw::testing
