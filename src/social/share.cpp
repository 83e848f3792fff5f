/*
 * Shares the game by wall post, short message or e-mail, each after a check that the game is
 * online. A short message is a small state machine: start gets the request token and opens the
 * consent page, the web view then asks willLoad about each address, and the callback address leads
 * to exchange, which gets the access token and posts the status. Share owns the latest such post
 * and the bar drawn for the web view. The bar is held by a Ref that is tested before use, because
 * the bar's own button, the close address or a failed start can remove it first.
 */
#include "social/share.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "core/share_info.h"
#include "engine/base/log.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scenes/stage.h"
#include "engine/widgets/button.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Matches whole addresses, not bare beginnings: the prefix "app/back" accepts "app/back" and
// "app/back?x=1" but not "app/backup", since the character after the prefix must be one of ? / #
// &. An empty prefix matches nothing, so a close address left empty in the settings never ends the
// web view.
bool startsWith(std::string_view address, std::string_view prefix) {
    return !prefix.empty() && address.starts_with(prefix) &&
           (address.size() == prefix.size() ||
            std::string_view("?/#&").find(address[prefix.size()]) != std::string_view::npos);
}

// From "p?a=1#top" this gives "a=1"; an address without a question mark gives an empty string,
// which leaves no fields to find.
std::string queryOf(std::string_view address) {
    const size_t q = address.find('?');
    if (q == std::string_view::npos) return {};
    std::string_view query = address.substr(q + 1);
    return std::string(query.substr(0, query.find('#')));
}

}  // namespace

ShortMessageConfig shortMessageConfig(const Settings& settings) {
    const auto& s = settings.shortMessages;
    return {s.consumerKey, s.consumerSecret, s.server, s.callback, s.closeAddress};
}

ShortMessagePost::ShortMessagePost(Http& http, WebView& webView, ShortMessageConfig config, OAuthClock clock)
    : oauth_(http, std::move(clock)), webView_(webView), config_(std::move(config)) {}

Expected<void, std::string> ShortMessagePost::start(std::string status) {
    status_ = std::move(status);
    // Every way out with an error goes through here, so that step(), failure() and the returned
    // reason agree. The text is copied to failure_ before it is moved into the result.
    auto fail = [this](std::string why) -> Expected<void, std::string> {
        step_ = Step::failed;
        failure_ = why;
        return unexpected(std::move(why));
    };
    if (config_.consumerKey.empty() || config_.consumerSecret.empty())
        return fail("the short-message service has no consumer key and secret in the settings");
    if (config_.server.empty() || config_.callback.empty())
        return fail("the short-message service has no server or callback address in the settings");
    auto token = oauth_.getRequestToken(config_.consumerKey, config_.callback,
                                        config_.server + "/oauth/request_token", config_.consumerSecret);
    if (!token) return fail("no request token: " + token.error());
    // The token is kept for two later uses: willLoad compares it with the one the service sends
    // back, and exchange trades it for the access token.
    request_ = std::move(*token);
    // Set before the page opens, because willLoad ignores the callback address in any other step.
    step_ = Step::authorising;
    const std::string page = config_.server + "/oauth/authorize?oauth_token=" + oauthEncode(request_.token);
    if (auto opened = webView_.open(page, [this](std::string_view address) { return willLoad(address); });
        !opened) {
        return fail(opened.error());
    }
    return {};
}

// The answer tells the web view whether to load the address; only the close address is refused. It
// is tested first and in every step, so closing also replaces posted or failed with closed.
bool ShortMessagePost::willLoad(std::string_view address) {
    if (startsWith(address, config_.closeAddress)) {
        step_ = Step::closed;
        webView_.close();
        if (onClosed) onClosed();
        return false;
    }
    if (step_ != Step::authorising || !startsWith(address, config_.callback)) return true;
    const OAuthParams answer = parseForm(queryOf(address));
    const std::string verifier = formValue(answer, "oauth_verifier");
    // A callback with another token or without a verifier, as when consent is not given, loads
    // like any other page and the post keeps waiting in authorising.
    if (formValue(answer, "oauth_token") != request_.token || verifier.empty()) return true;
    exchange(verifier);
    return true;
}

void ShortMessagePost::exchange(const std::string& verifier) {
    // Leaving authorising before any request is what makes the exchange happen once: a second load
    // of the callback address no longer passes the test in willLoad.
    step_ = Step::posting;
    auto answer = oauth_.getAccessToken(request_, verifier, config_.consumerKey, config_.consumerSecret,
                                        config_.server + "/oauth/access_token");
    if (!answer) {
        step_ = Step::failed;
        failure_ = "no access token: " + answer.error();
        log("short messages: {}", failure_);
        return;
    }
    const OAuthParams fields = parseForm(*answer);
    // The account fields are filled before the status is sent, so userId and screenName are known
    // even when the posting then fails.
    access_ = {formValue(fields, "oauth_token"), Secret(formValue(fields, "oauth_token_secret"))};
    userId_ = formValue(fields, "user_id");
    screenName_ = formValue(fields, "screen_name");
    auto posted = oauth_.makeRequest(config_.server + "/1/statuses/update.json", {{"status", status_}},
                                     config_.consumerKey, access_, config_.consumerSecret, HttpMethod::post);
    if (!posted) {
        step_ = Step::failed;
        failure_ = "the status was not posted: " + posted.error();
        log("short messages: {}", failure_);
        return;
    }
    step_ = Step::posted;
}

// Works field by field on its own copy: a post with only a message keeps that message and takes
// the other five fields from the share information.
WallPost completed(WallPost post, const ShareInfo& info) {
    auto orDefault = [](std::string& field, const std::string& fallback) {
        if (field.empty()) field = fallback;
    };
    orDefault(post.message, info.shareText);
    orDefault(post.description, info.blank2);
    orDefault(post.link, info.storeLink);
    orDefault(post.name, info.productName);
    orDefault(post.caption, info.blank1);
    orDefault(post.picture, info.iconLink);
    return post;
}

Share::Share(Game& game) : game_(game) {}

void Share::facebook(WallPost post) {
    if (!game_.app.internet) {
        popIn(showAlert(game_, "Connection Error!!", {"There is a problem connecting to the internet."}));
        return;
    }
    post = completed(std::move(post), game_.getGameInfo());
    // Login comes first and the feed request is made from its answer. A refused login ends
    // quietly, and the success alert waits for an ok from the feed.
    game_.services.socialNetwork.login([this, post](const ServiceAnswer& login) {
        if (!login.ok) return;
        game_.services.socialNetwork.request("me/feed", [this](const ServiceAnswer& answer) {
            if (answer.ok)
                popIn(showAlert(game_, "Facebook Post",
                                {"Your message was successfully published on Facebook wall!"}));
        });
    });
}

void Share::header() {
    // At most one bar exists; an earlier one still on the layer is taken away before the new one
    // is built.
    if (header_) header_->removeSelf();
    auto& bar = game_.popups.layer().add<Group>();
    header_ = bar;
    auto& back = bar.add<Image>("images/header-bg.png", Vec2{480, 30});
    back.setPosition({240, 15});
    // Keeps touches on the bar from reaching what lies beneath it.
    swallowInput(back);
    auto& title = bar.add<Text>("Share on Twitter", TextStyle{"", 16, TextAlign::Left});
    title.setAnchor({0, 0.5f});
    title.setPosition({10, 15});
    ButtonStyle close;
    close.defaultFile = "images/cancel.png";
    close.overFile = close.defaultFile;
    close.size = {24, 24};
    close.onRelease = [this](const ButtonEvent&) {
        game_.services.webView.close();
        if (header_) header_->removeSelf();
    };
    bar.add<Button>(close).setPosition({462, 15});
}

void Share::twitter(std::optional<std::string> message) {
    if (!game_.app.internet) {
        popIn(connectionErrorScreen(game_));
        return;
    }
    header();
    // Only a missing message takes the game's share text; an empty string that was passed in is
    // kept.
    const std::string status = message ? *message : game_.getGameInfo().shareText;
    auto& random = game_.runtime.decoration();
    // The first clock function makes the nonce from two draws, each padded to at least eight hex
    // digits, so a draw of 255 gives 000000ff. The second gives the time in whole seconds.
    post_ = std::make_unique<ShortMessagePost>(
        game_.services.http, game_.services.webView, shortMessageConfig(game_.services.settings),
        OAuthClock{[&random] { return fmt::format("{:08x}{:08x}", random.next(), random.next()); },
                   [this] { return static_cast<long long>(game_.deviceSeconds().count()); }});
    // Set before start, since the web view can reach the close address at any time once the page
    // is open.
    post_->onClosed = [this] {
        if (header_) header_->removeSelf();
    };
    if (auto started = post_->start(status); !started) {
        log("short messages: {}", started.error());
        if (header_) header_->removeSelf();
    }
}

void Share::email(std::optional<std::string> subject, std::optional<std::string> body) {
    if (!game_.app.internet) {
        popIn(connectionErrorScreen(game_));
        return;
    }
    const ShareInfo info = game_.getGameInfo();
    // The recipient stays empty. A missing subject or body takes the game's text, while an empty
    // string passed in is kept as it is.
    MailDraft draft{.to = {},
                    .subject = subject.value_or(info.mailSubject),
                    .body = body.value_or(info.mailBody),
                    .html = true};
    if (auto sent = game_.services.mail.compose(draft); !sent) log("mail: {}", sent.error());
}

}  // namespace gw
