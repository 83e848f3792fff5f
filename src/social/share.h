#pragma once
// The sharing module: a wall post on the social network, a status on the short-message service
// through OAuth, and an e-mail. The status goes in three steps: a request token, the player's
// consent on the service's page in the web view, and, once the service sends the player back to
// the callback address with the kept token and a verifier, the access token and the post.
#include "engine/display/group.h"
#include "engine/services/oauth.h"
#include "engine/services/system_apps.h"

#include <functional>
#include <optional>
#include <string>

namespace gw {

class Game;
struct ShareInfo;

// What the short-message service is reached with; from the settings.
struct ShortMessageConfig {
    std::string consumerKey;
    engine::Secret consumerSecret;
    std::string server;        // the request-token, authorisation, access-token and post addresses lie here
    std::string callback;      // where the service sends the player back
    std::string closeAddress;  // the page that ends the web view
};
ShortMessageConfig shortMessageConfig(const engine::Settings& settings);

// One status post, from its request token to its end.
class ShortMessagePost {
public:
    enum class Step { idle, authorising, posting, posted, failed, closed };

    ShortMessagePost(engine::Http& http, engine::WebView& webView, ShortMessageConfig config,
                     engine::OAuthClock clock);

    // Asks for a request token and opens the authorisation page; why not, when it could not.
    engine::Expected<void, std::string> start(std::string status);
    // What the web view asks before it loads a page: only the callback address, carrying the
    // token this post asked for and a verifier, starts the exchange, once.
    bool willLoad(std::string_view address);

    Step step() const { return step_; }
    const std::string& failure() const { return failure_; }
    // The account, once the access token has come.
    const std::string& screenName() const { return screenName_; }
    const std::string& userId() const { return userId_; }
    std::function<void()> onClosed;  // the close address was reached

private:
    void exchange(const std::string& verifier);

    engine::OAuthClient oauth_;
    engine::WebView& webView_;
    ShortMessageConfig config_;
    std::string status_;
    engine::OAuthToken request_, access_;
    std::string userId_, screenName_, failure_;
    Step step_ = Step::idle;
};

// A wall post: every field left empty takes the game's share information.
struct WallPost {
    std::string message, description, link, name, caption, picture;
};
WallPost completed(WallPost post, const ShareInfo& info);

class Share {
public:
    explicit Share(Game& game);

    void facebook(WallPost post = {});
    void twitter(std::optional<std::string> message = {});
    void email(std::optional<std::string> subject = {}, std::optional<std::string> body = {});

    ShortMessagePost* post() const { return post_.get(); }

private:
    void header();

    Game& game_;
    engine::Ref<engine::Group> header_;
    std::unique_ptr<ShortMessagePost> post_;
};

}  // namespace gw
