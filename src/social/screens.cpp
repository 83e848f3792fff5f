/*
 * Registers the inbox and short-message overlays as scenes, and gives the development tools'
 * opener list functions that build the social screens. An opener builds its screen, makes it
 * visible and answers with an empty Refusal, or with the reason why nothing opened. The friend
 * screens are registered twice, the second time with no friends and under a name ending in
 * "Empty". Openers that show an overlay find it by scene name, so registerSocialScenes must have
 * run before they are used. The friend samples overwrite the signed-in player's details in
 * game.app, and nothing here puts them back.
 */
#include "social/screens.h"

#include "core/game.h"
#include "core/openers.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/scenes/scene_manager.h"
#include "social/brags.h"
#include "social/connection.h"
#include "social/cross_promotion.h"
#include "social/game_service.h"
#include "social/inbox.h"
#include "social/invitations.h"
#include "social/rankings.h"
#include "social/review.h"
#include "social/sharing.h"
#include "social/social.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace gw {

using engine::Group;
using engine::Refusal;

namespace {

// Friends to look at the screens with. Their pictures are shipped ones, laid in the cache as if
// downloaded, so that the rows draw without a network.
std::vector<FriendRecord> sampleFriends(Game& game) {
    // The list covers the cases a row has to draw: two equal values of 50, a friend without a
    // first name (2002), and the player's own record, whose id 1000 matches signInSample.
    const std::vector<FriendRecord> friends{
        {"2001", "Maya Lindqvist", "Maya", "https://example.com/friends/2001.png", 50},
        {"2002", "Tobias Grant", std::nullopt, "https://example.com/friends/2002.png", 50},
        {"1000", "Sam Player", "Sam", "https://example.com/friends/1000.png", 14},
        {"2003", "Ines Duarte", "Ines", "https://example.com/friends/2003.png", 40},
        {"2004", "Kofi Mensah", "Kofi", "https://example.com/friends/2004.png", 31},
        {"2005", "Yuki Sato", "Yuki", "https://example.com/friends/2005.png", 20},
        {"2006", "Lena Novak", "Lena", "https://example.com/friends/2006.png", 45},
    };
    const char* pictures[] = {"image/fbLogin/image_1.png", "image/fbLogin/image_2.png"};
    const auto& dirs = game.runtime.directories();
    // Two pictures serve seven friends by turns: entries 0, 2, 4 and 6 take the first, 1, 3 and 5
    // the second.
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const auto shipped = dirs.findResource(pictures[i % 2]);
        if (!shipped || dirs.temporary.empty()) continue;
        std::error_code ec;
        // The copy is named after the friend's id, as in 2001.png. A file already there is kept,
        // and the error_code form keeps a failed copy from throwing, so the remaining friends
        // still get theirs.
        std::filesystem::copy_file(*shipped, dirs.temporary / (friends[i].id + ".png"),
                                   std::filesystem::copy_options::skip_existing, ec);
    }
    return friends;
}

// Stores the player as JSON text in game.app. The id must stay equal to the one in sampleFriends,
// or the lists lose the player's own row.
void signInSample(Game& game) {
    game.app.meInfo = R"({"id": "1000", "first_name": "Sam", "name": "Sam Player"})";
    game.app.mePic = R"({"data": [{"pic_square": "https://example.com/friends/1000.png"}]})";
}

// Popups are built transparent for their caller to fade in; an opener has no fade, so it sets them
// opaque at once. The empty Refusal means that the screen opened.
Refusal shown(Group& popup) {
    popup.setAlpha(1);
    return std::nullopt;
}

// For builders that may return null, as rateUs does; the null becomes a refusal text instead of
// being dereferenced.
Refusal shown(Group* popup) {
    if (!popup) return "it shows nothing now";
    return shown(*popup);
}

// A panel of the level-fail popup's kind, for the short friends list to stand in.
Group& friendsPanel(Game& game) {
    // The Popup object is only the builder and ends with this call; the group, pushed on the popup
    // stack, lives on and is what callers fill.
    Popup popup(game, "listFriends");
    popup.backdrop(0.8f);
    popup.panel("image/levelcomp/backBg.png", {240, 160}, {230, 240});
    popup.push();
    return popup.group();
}

// The "data" field is itself JSON held in a string, hence the escaped quotes. The four requests
// vary in type, and r3 has a message with an empty data object. The senders are the sample friends
// 2001 to 2004.
std::vector<InboxRequest> sampleRequests() {
    return readRequests(nlohmann::json::parse(R"([
        {"id": "r1", "from": {"id": "2001", "name": "Maya"}, "data": "{\"type\": \"EnergySend\"}"},
        {"id": "r2", "from": {"id": "2002", "name": "Tobias"}, "data": "{\"type\": \"EnergyRecieve\"}"},
        {"id": "r3", "from": {"id": "2003", "name": "Ines"}, "message": "Come and beat my score!", "data": "{}"},
        {"id": "r4", "from": {"id": "2004", "name": "Kofi"}, "data": "{\"type\": \"EnergySend\"}"}
    ])"));
}

}  // namespace

void registerSocialScenes(engine::SceneManager& scenes, Social& social, Economy& economy) {
    (void)economy;
    // The factory runs after this function has returned and holds `social` by reference, so Social
    // must outlive the scene manager's use of it.
    scenes.add(std::string(inboxPopupScene), [&social] { return std::make_unique<InboxPopup>(social); });
    scenes.add(std::string(twitterScene),
               [&social] { return std::make_unique<TwitterOverlay>(social.game); });
}

void addSocialOpeners(Openers& openers, Social& social, Economy& economy) {
    // The openers are called long after this function returns. Capturing this reference by
    // reference reaches the Game itself, not the local name, so Game, Social and Economy must
    // outlive the opener list.
    Game& game = social.game;
    openers.add("rateUs", [&game] { return shown(rateUs(game)); });
    openers.add("boostHelp", [&game] { return shown(boostHelp(game)); });
    openers.add("gameCenterShare", [&game] { return shown(gameCenterShare(game)); });
    openers.add("googlesignin", [&game] { return shown(googlesignin(game)); });
    openers.add("googleplus", [&game] { return shown(googleplus(game)); });
    // The loading screen is built for an existing sign-in prompt, so the prompt comes first and is
    // the group made visible.
    openers.add("googleLoadingScreen", [&game] {
        Group& prompt = googlesignin(game);
        googleLoadingScreen(game, prompt);
        return shown(prompt);
    });
    openers.add("displayGameCenterButtons", [&game] {
        Popup popup(game, "displayGameCenterButtons");
        popup.backdrop(0.5f);
        displayGameCenterButtons(game, popup.group(), "menu");
        // The second set is moved to y 60 so that it stands apart from the first in the same
        // popup.
        displayGameCenterButtons(game, popup.group(), "boost").setY(60);
        return shown(popup.push());
    });
    openers.add("facebookLoadingScreen", [&social] { return shown(facebookLoadingScreen(social)); });
    openers.add("fbShare", [&social] { return shown(fbShare(social)); });
    openers.add("showFacebookAlert", [&social] {
        return shown(showFacebookAlert(social, "Facebook",
                                       {"Would You Like To Share", "Your Progress With Friends?"},
                                       AlertQuestion::permission));
    });
    openers.add("inviteOnFacebook", [&social] {
        Group& panel = inviteOnFacebook(social, "Invite Friends",
                                        {"Invite Your Friends To Play", "And Get 100 Free Coins!"});
        growIn(panel, 1.1f, 0.2f);
        return Refusal();
    });

    // The friend screens, each with the sample friends and empty.
    for (bool empty : {false, true}) {
        const std::string suffix = empty ? "Empty" : "";
        // This local function is copied into the openers below, since it ends with each turn of
        // the loop; `empty` is captured by value for the same reason. The player is signed in even
        // when the list is empty.
        auto friendsOf = [&game, empty] {
            signInSample(game);
            return empty ? std::vector<FriendRecord>{} : sampleFriends(game);
        };
        openers.add("listFriends" + suffix, [&social, &game, friendsOf] {
            auto friends = friendsOf();
            game.app.friendRowShown = false;  // as the result popup that holds the list does
            Group& panel = friendsPanel(game);
            auto& spinner = panel.add<engine::Image>("image/fb/loading.png", engine::Vec2{40, 40});
            spinner.setPosition({240, 160});
            spin(spinner);
            auto& list = listFriends(social, panel, friends, 3, spinner, ListContext::levelFail);
            list.setPosition({240, 95});
            return shown(panel);
        });
        openers.add("friendsRanking" + suffix,
                    [&social, friendsOf] { return shown(friendsRanking(social, friendsOf())); });
        openers.add("friendsRankingInLevel" + suffix, [&social, friendsOf] {
            return shown(friendsRankingInLevel(social, friendsOf(), 30, 60, 2));
        });
        openers.add("bragToFriends" + suffix, [&social, &game, friendsOf, empty] {
            auto friends = friendsOf();
            // The player goes in front with 52, above the samples' highest value of 50, and with
            // no picture address.
            if (!empty) friends.insert(friends.begin(), {"1000", "Sam Player", "Sam", "", 52});
            return shown(bragToFriends(social, friends));
        });
        openers.add("inviteFriendsList" + suffix, [&social, friendsOf] {
            auto friends = friendsOf();
            // The popup is opened with no friends and the list is delivered afterwards, the way a
            // network answer would arrive. The order matters because the popup has to exist before
            // the rows are built into it.
            Group& popup = inviteFriendsList(social, {}, InviteOrigin::level);
            receiveInviteFriends(social, friends);
            return shown(popup);
        });
        openers.add(std::string(inboxPopupScene) + suffix, [&game, friendsOf, empty] {
            auto friends = friendsOf();
            engine::OverlayOptions options;
            // The suffix belongs to the opener's name only; both variants show the same scene and
            // differ in the params handed to it.
            options.isModal = true;
            options.params = InboxParams{empty ? std::vector<InboxRequest>{} : sampleRequests(), friends};
            game.runtime.scenes().showOverlay(inboxPopupScene, options);
            return Refusal();
        });
    }
    openers.add("invitefriends", [&game] {
        Group& panel = friendsPanel(game);
        invitefriends(game, panel).setPosition({240, 160});
        return shown(panel);
    });
    openers.add("bragToFriendsPublish", [&social, &game] {
        signInSample(game);
        const auto friends = sampleFriends(game);
        // Index 3 is Ines Duarte, so the sample list must keep at least four entries.
        return shown(bragToFriendsPublish(social, "Sam", friends[3], 3, "1000"));
    });
    openers.add("socialShare", [&economy] {
        // socialShare returns its group at a fifth of its size, so it is grown into place rather
        // than just made opaque.
        growIn(socialShare(economy), 1.1f, 0.2f);
        return Refusal();
    });
    openers.add(std::string(twitterScene), [&game] {
        game.runtime.scenes().showOverlay(twitterScene, {.isModal = true});
        return Refusal();
    });
    // The return type is written out because the two returns, a text and nullopt, have no common
    // type to deduce. The icon goes into the current scene's view, not a popup, so without a view
    // there is a refusal.
    openers.add("displaySpotAd", [&social, &game]() -> Refusal {
        auto* scene = game.runtime.scenes().current();
        if (!scene || !scene->hasView()) return "there is no scene to build it into";
        displaySpotAd(social, scene->view(), engine::Vec2{30, 285});  // where the tunnel map puts it
        return std::nullopt;
    });
    openers.add("displayOtherGamesPopup", [&game, &social] {
        // randomSpotAd is 0 until an icon has been built; max then picks product 1, while a stored
        // 3 stays 3.
        growIn(displayOtherGamesPopup(game, false, std::max(1, social.randomSpotAd)), 1.1f, 0.2f);
        return Refusal();
    });
    openers.add("displayOtherGamesPopupSingle", [&game] {
        growIn(displayOtherGamesPopup(game, true), 1.1f, 0.2f);
        return Refusal();
    });
    openers.add("showFullAd", [&game] { return shown(showFullAd(game)); });
}

}  // namespace gw
