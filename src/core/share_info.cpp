/*
 * Fills one ShareInfo from the settings and fixed English texts. Some fields are built from
 * earlier ones, so the product name and the share text must be set before the mail subject and the
 * message link that use them.
 */
#include "core/share_info.h"

#include "engine/services/address.h"

#include <fmt/format.h>

namespace gw {

namespace {
// The short-message service's page that starts a post with the given text.
constexpr std::string_view messageShareAddress = "https://messages.example.com/share?text=";

}  // namespace

ShareInfo getGameInfo(const engine::Settings& settings) {
    const std::string& store = settings.storePages.main;
    ShareInfo info;
    info.productName = "Gravewick";
    info.storeLink = store;
    info.storeLink2 = store;
    info.shareText =
        fmt::format("I'm slicing zombies with saw blades in Gravewick. Come and play: {}", store);
    info.iconLink = settings.sharePicture;
    // The share text holds spaces, which cannot stand as they are in a link's query, so it is
    // encoded first.
    info.messageShareLink = fmt::format("{}{}", messageShareAddress, engine::percentEncode(info.shareText));
    // The store address goes in twice, as the link's target and as its visible text.
    info.mailBody = fmt::format(
        "<html><body>I've been playing <b>Gravewick</b> and thought you would like it too.<br>"
        "Get it on the store: <a href=\"{0}\">{0}</a></body></html>",
        store);
    info.mailSubject = info.productName + " - Thought You Would Like It!";
    info.reviewTitle = "Enjoying Gravewick?";
    info.reviewText = "Please rate us on the store. It only takes a moment!";
    info.reviewLink = settings.reviewPage;
    info.socialAppId = settings.socialNetwork.appId;
    info.socialAppSecret = settings.socialNetwork.appSecret;
    return info;
}

}  // namespace gw
