/*
 * Runs the HTTP client and the picture downloader against loopback servers whose replies are
 * chosen by a lambda that sees the request text. For the client, a well-formed reply counts as a
 * result whatever its status, while trouble with the address, the connection or the reply becomes
 * a typed fault. The downloader splits its work: fetch starts a download, and the outcome reaches
 * the callback from deliverFinished. The tests therefore pump deliverFinished until a condition
 * holds, and tie each request to a Lifetime that decides whether its callback may still run.
 */
#include "engine/desktop/curl_http.h"
#include "engine/storage/files.h"

#include "support/loopback_server.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using namespace engine::testing;
using namespace std::chrono_literals;

TEST(CurlHttp, AnswersAreReturnedWhateverTheirStatus) {
    LoopbackServer server([](const std::string& request) -> std::optional<std::string> {
        // The space after the path makes the match exact, since the request line continues with
        // the protocol; a longer path or a query string would get the 404.
        if (request.starts_with("GET /datekp.php ")) return httpAnswer(200, "2030-01-01 12:00:00");
        return httpAnswer(404, "no such page");
    });
    CurlHttp http;
    auto time = http.get({.url = server.url("/datekp.php"), .headers = {{"Content-Type", "TEXT/PLAIN"}}});
    ASSERT_TRUE(time) << time.error().message;
    EXPECT_EQ(time->status, 200);
    EXPECT_EQ(time->body, "2030-01-01 12:00:00");
    // Looks at the raw request the server received, so it proves the caller's header went out
    // unchanged.
    EXPECT_NE(server.requests().at(0).find("Content-Type: TEXT/PLAIN\r\n"), std::string::npos);

    auto missing = http.get({.url = server.url("/elsewhere")});
    ASSERT_TRUE(missing) << "a 404 is an answer";
    EXPECT_EQ(missing->status, 404);
}

TEST(CurlHttp, FailuresAreTyped) {
    LoopbackServer garbage(
        [](const std::string&) { return std::optional<std::string>("\x01\x02 not HTTP at all\r\n\r\n"); });
    // An empty optional means no reply, so the request can end only through its 300 ms timeout.
    LoopbackServer silent([](const std::string&) { return std::optional<std::string>(); });
    LoopbackServer redirect([](const std::string&) {
        return std::optional<std::string>(httpAnswer(302, "", "Location: file:///etc/passwd\r\n"));
    });
    // Nothing listens on this port, so the connection itself is refused before any HTTP is
    // exchanged.
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/";

    struct Case {
        const char* what;
        HttpRequest request;
        HttpFault fault;
    };
    // The redirect case is a bad reply and not a bad address: the address asked for was a valid
    // one, and it is the server's answer that leads off the web. The last three cases fail on the
    // address itself and need no server.
    const Case cases[] = {
        {"garbage", {.url = garbage.url("/")}, HttpFault::badReply},
        {"time-out", {.url = silent.url("/"), .timeout = 300ms}, HttpFault::timedOut},
        {"refused", {.url = refusedUrl}, HttpFault::refused},
        {"redirect off the web", {.url = redirect.url("/")}, HttpFault::badReply},
        {"file address", {.url = "file:///etc/passwd"}, HttpFault::badAddress},
        {"other scheme", {.url = "ftp://127.0.0.1/"}, HttpFault::badAddress},
        {"no address", {.url = "datekp.php"}, HttpFault::badAddress},
    };
    CurlHttp http;
    for (const auto& c : cases) {
        auto result = http.get(c.request);
        // The message is evaluated only when the assertion fails, which is when a body exists to
        // print; past this line error() may be read.
        ASSERT_FALSE(result) << c.what << ": " << result->body;
        EXPECT_EQ(result.error().fault, c.fault) << c.what << ": " << result.error().message;
        EXPECT_FALSE(result.error().message.empty());
    }
}

class PictureDownloadTest : public ::testing::Test {
protected:
    // Runs the game thread's side until `done` holds, as the runtime does once a tick.
    void deliverUntil(PictureDownload& pictures, const std::function<bool()>& done) {
        // Gives up after 600 ticks of 10 ms, at least six seconds, and does so without reporting a
        // failure. Callers must assert the awaited condition themselves.
        for (int tick = 0; tick < 600 && !done(); ++tick) {
            pictures.deliverFinished();
            std::this_thread::sleep_for(10ms);
        }
    }
    TemporaryDirectory dir_ = scratchDirectory("gravewick-pictures");
};

TEST_F(PictureDownloadTest, DownloadsIntoTheTemporaryDirectoryUnderItsName) {
    LoopbackServer server([](const std::string& request) -> std::optional<std::string> {
        if (request.starts_with("GET /pic/1234 "))
            return httpAnswer(200, std::string("\x89PNG\r\n\x1a\n", 8));
        return httpAnswer(404, "gone");
    });
    CurlPictureDownload pictures(dir_.path());
    Lifetime row;
    std::vector<DownloadResult> results;
    auto record = [&](const DownloadResult& r) { results.push_back(r); };
    pictures.fetch(server.url("/pic/1234"), "1234.png", record, row);
    pictures.fetch(server.url("/pic/9"), "9.png", record, row);
    EXPECT_TRUE(results.empty()) << "results arrive on a later tick, never inside fetch";
    deliverUntil(pictures, [&] { return results.size() == 2; });

    // The checks by index below also require the results to arrive in the order of the fetches.
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0]) << results[0].error().message;
    EXPECT_EQ(*results[0], dir_.path() / "1234.png");
    EXPECT_EQ(readFile(dir_.path() / "1234.png").value_or(""), std::string("\x89PNG\r\n\x1a\n", 8));
    ASSERT_FALSE(results[1]);
    EXPECT_NE(results[1].error().message.find("404"), std::string::npos);
    // The 404 page had a body, "gone", which must not be saved as a picture.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "9.png"));
}

TEST_F(PictureDownloadTest, RefusesNamesOutsideTheDirectoryAndForgetsEndedOwners) {
    LoopbackServer server(
        [](const std::string&) { return std::optional<std::string>(httpAnswer(200, "picture")); });
    CurlPictureDownload pictures(dir_.path());
    Lifetime popup;
    std::vector<DownloadResult> results;
    auto record = [&](const DownloadResult& r) { results.push_back(r); };
    // Five names that are not plain file names, a backslash included, plus one address off the web
    // make six refusals. They too come through the callback, as failed results.
    for (const char* name : {"../escape.png", "sub/1234.png", "..", "", "a\\b.png"}) {
        pictures.fetch(server.url("/pic"), name, record, popup);
    }
    pictures.fetch("file:///etc/passwd", "passwd.png", record, popup);
    deliverUntil(pictures, [&] { return results.size() == 6; });
    ASSERT_EQ(results.size(), 6u);
    for (const auto& r : results) EXPECT_FALSE(r);
    EXPECT_TRUE(server.requests().empty()) << "nothing refused may reach the network";

    Lifetime closed;
    bool heard = false;
    pictures.fetch(
        server.url("/pic"), "late.png", [&](const DownloadResult&) { heard = true; }, closed);
    // Ending the owner does not cancel the download: the file is still written, and only the
    // callback is dropped.
    closed.end();
    // The wait is on the file because the callback must stay silent. The file can appear before
    // its result has been handed over, so a few extra ticks follow to give a wrong call the chance
    // to happen.
    deliverUntil(pictures, [&] { return std::filesystem::exists(dir_.path() / "late.png"); });
    for (int tick = 0; tick < 5; ++tick) pictures.deliverFinished();
    EXPECT_FALSE(heard) << "the popup that asked has gone";
}

}  // namespace
}  // namespace engine
