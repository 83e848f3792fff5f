/*
 * Runs a status post through the OAuth 1.0a exchange against a loopback server that recomputes the
 * signature before it accepts a step. Starting a post fetches a request token and opens the
 * authorisation page in a recording web view; the test then plays the redirect by loading the
 * callback address, which sets off the token exchange and the post itself. A step must be signed
 * with the token secret from the answer before it, so a wrong order or a wrong secret ends in a
 * 401. Nonce and time are fixed, so the requests are repeatable.
 */
#include "social/share.h"
#include "engine/desktop/curl_http.h"

#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include <regex>

namespace gw {
namespace {

using namespace engine;
using engine::testing::httpAnswer;
using engine::testing::LoopbackServer;

// Used both to configure the post and to check its signatures, so the two sides agree unless a
// test swaps in another secret.
const Secret kConsumerSecret("consumer-secret-for-tests");

// A web view that remembers what it was asked to open and lets the test play the pages.
class RecordingWebView final : public WebView {
public:
    // Reports success without loading anything; the watch is kept so that the test decides when a
    // page is visited.
    Expected<void, std::string> open(std::string_view address, Watch watch) override {
        opened.emplace_back(address);
        watch_ = std::move(watch);
        return {};
    }
    void close() override { ++closes; }
    // Asks the watch as a real view would before it loads a page, and returns its verdict: true
    // lets the page load, false stops it. Before any open there is no watch and everything loads.
    bool load(std::string_view address) { return watch_ ? watch_(address) : true; }

    std::vector<std::string> opened;
    int closes = 0;

private:
    // Kept after close, so a test can still play a late redirect against a post that has ended.
    Watch watch_;
};

// What a request carried: its line, its OAuth parameters and its body.
struct Received {
    std::string method, path, body;
    OAuthParams oauth;
};

// Expects a whole HTTP request with the blank line that ends its headers. Without an OAuth header
// the parameter list stays empty, and signedWith then refuses the request.
Received received(const std::string& request) {
    Received r;
    std::smatch line;
    std::regex_search(request, line, std::regex("^(\\w+) (\\S+) HTTP"));
    r.method = line[1];
    r.path = line[2];
    r.body = request.substr(request.find("\r\n\r\n") + 4);
    std::smatch header;
    if (std::regex_search(request, header, std::regex("Authorization: OAuth ([^\r]*)"))) {
        const std::string fields = header[1];
        const std::regex pair("(\\w+)=\"([^\"]*)\"");
        // The header's values are percent-encoded. Each is wrapped as a one-field form so that
        // parseForm decodes it: "req%2B1" becomes "req+1".
        for (auto it = std::sregex_iterator(fields.begin(), fields.end(), pair); it != std::sregex_iterator();
             ++it)
            r.oauth.emplace_back((*it)[1], parseForm("v=" + (*it)[2].str()).front().second);
    }
    return r;
}

// The server's side of the protocol: the signature must be the one the request's own
// parameters and the secrets give.
bool signedWith(const Received& r, const std::string& base, const Secret& tokenSecret) {
    OAuthParams params;
    std::string signature;
    // The signature is set aside because it cannot cover itself; the other parameters go into the
    // base string.
    for (const auto& [key, value] : r.oauth) {
        if (key == "oauth_signature")
            signature = value;
        else
            params.emplace_back(key, value);
    }
    // OAuth signs the fields of a form body together with the header's parameters, so a status
    // altered after signing would not pass.
    const OAuthParams form = parseForm(r.body);
    params.insert(params.end(), form.begin(), form.end());
    return !signature.empty() && hmacSha1Signature(signatureBaseString(r.method, base + r.path, params),
                                                   kConsumerSecret, tokenSecret) == signature;
}

class ShortMessages : public ::testing::Test {
protected:
    ShortMessages()
        : server_([this](const std::string& request) { return answer(request); }),
          post_(http_, webView_, config(),
                OAuthClock{[] { return std::string("nonce42"); }, [] { return 1'900'000'000LL; }}) {}

    ShortMessageConfig config() const {
        return {"consumer-key", kConsumerSecret, server_.url(""), "https://example.com/gravewick/signed-in",
                "https://example.com/gravewick/close"};
    }

    // Plays the three endpoints. The token secret used for checking is empty for the first,
    // "req-secret" for the second and "acc-secret" for the third, so a later step passes only with
    // what the earlier answer gave. Whatever fits no branch gets the 401.
    std::optional<std::string> answer(const std::string& request) {
        const Received r = received(request);
        const std::string base = server_.url("");
        if (r.path == "/oauth/request_token" && formValue(r.oauth, "oauth_callback") == config().callback &&
            signedWith(r, base, Secret()))
            return httpAnswer(
                200, "oauth_token=req%2B1&oauth_token_secret=req-secret&oauth_callback_confirmed=true");
        if (r.path == "/oauth/access_token" && formValue(r.oauth, "oauth_token") == "req+1" &&
            formValue(r.oauth, "oauth_verifier") == "ver456" && signedWith(r, base, Secret("req-secret")))
            return httpAnswer(
                200, "oauth_token=acc-1&oauth_token_secret=acc-secret&user_id=42&screen_name=gravewick");
        if (r.path == "/1/statuses/update.json" && formValue(r.oauth, "oauth_token") == "acc-1" &&
            signedWith(r, base, Secret("acc-secret")))
            return httpAnswer(200, "{}");
        return httpAnswer(401, "bad signature");
    }

    std::vector<Received> requests() {
        std::vector<Received> all;
        for (const auto& request : server_.requests()) all.push_back(received(request));
        return all;
    }

    // The order matters: members are built from top to bottom, and post_ takes the server's
    // address, the client and the web view, so it has to come last.
    LoopbackServer server_;
    CurlHttp http_;
    RecordingWebView webView_;
    ShortMessagePost post_;
};

TEST_F(ShortMessages, PostsAStatusInTheThreeSignedSteps) {
    ASSERT_TRUE(post_.start("Zombies & saws: 100% fun"));
    ASSERT_EQ(webView_.opened.size(), 1u);
    EXPECT_EQ(webView_.opened[0], server_.url("/oauth/authorize?oauth_token=req%2B1"));
    EXPECT_EQ(post_.step(), ShortMessagePost::Step::authorising);

    EXPECT_TRUE(webView_.load(webView_.opened[0])) << "the authorisation page loads and starts nothing";
    EXPECT_TRUE(
        webView_.load("https://example.com/gravewick/signed-in?oauth_token=req%2B1&oauth_verifier=ver456"));

    // No wait is needed: the exchange and the post are both done by the time the load of the
    // callback returns.
    EXPECT_EQ(post_.step(), ShortMessagePost::Step::posted) << post_.failure();
    EXPECT_EQ(post_.screenName(), "gravewick");
    EXPECT_EQ(post_.userId(), "42");
    const auto all = requests();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].method, "POST");
    // Spaces are sent as %20 and not as a plus sign, and the literal percent sign becomes %25, as
    // the signature's own encoding requires.
    EXPECT_EQ(all[2].body, "status=Zombies%20%26%20saws%3A%20100%25%20fun");
}

TEST_F(ShortMessages, OnlyTheCallbackWithTheKeptTokenAndAVerifierStartsTheExchange) {
    ASSERT_TRUE(post_.start("hello"));
    // Each address misses in one respect: another host, a path that merely begins like the
    // callback, another token, no verifier, and an empty verifier.
    for (const char* address : {
             "https://elsewhere.example.com/?oauth_token=req%2B1&oauth_verifier=ver456",
             "https://example.com/gravewick/signed-in-not?oauth_token=req%2B1&oauth_verifier=ver456",
             "https://example.com/gravewick/signed-in?oauth_token=other&oauth_verifier=ver456",
             "https://example.com/gravewick/signed-in?oauth_token=req%2B1",
             "https://example.com/gravewick/signed-in?oauth_token=req%2B1&oauth_verifier=",
         }) {
        EXPECT_TRUE(webView_.load(address)) << address;
        EXPECT_EQ(post_.step(), ShortMessagePost::Step::authorising) << address;
    }
    EXPECT_EQ(requests().size(), 1u) << "only the request token was asked for";

    // The query does not keep the close address from matching. The false return stops the page
    // from loading, and the view is closed once.
    EXPECT_FALSE(webView_.load("https://example.com/gravewick/close?done=1"));
    EXPECT_EQ(post_.step(), ShortMessagePost::Step::closed);
    EXPECT_EQ(webView_.closes, 1);
    EXPECT_TRUE(
        webView_.load("https://example.com/gravewick/signed-in?oauth_token=req%2B1&oauth_verifier=ver456"));
    EXPECT_EQ(requests().size(), 1u) << "a closed post goes no further";
}

TEST_F(ShortMessages, WithoutKeysOrWithARefusedTokenNothingOpens) {
    ShortMessageConfig unset = config();
    // With the keys empty, start has to fail before it touches the network, which the empty
    // request list confirms.
    unset.consumerKey.clear();
    unset.consumerSecret = Secret();
    ShortMessagePost keyless(http_, webView_, unset,
                             OAuthClock{[] { return std::string("n"); }, [] { return 1LL; }});
    EXPECT_FALSE(keyless.start("hello"));
    EXPECT_TRUE(server_.requests().empty()) << "no request leaves without the shipped-empty keys filled in";

    ShortMessageConfig wrongSecret = config();
    wrongSecret.consumerSecret = Secret("not-the-secret");
    ShortMessagePost refused(http_, webView_, wrongSecret,
                             OAuthClock{[] { return std::string("n"); }, [] { return 1LL; }});
    // The server computes another signature than the one sent and refuses the token, so start
    // returns the error and no authorisation page is opened.
    const auto started = refused.start("hello");
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().find("401"), std::string::npos) << started.error();
    EXPECT_EQ(started.error().find("not-the-secret"), std::string::npos) << "secrets never reach a message";
    EXPECT_TRUE(webView_.opened.empty());
}

}  // namespace
}  // namespace gw
