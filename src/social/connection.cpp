/*
 * Builds the social network's popups and waiting covers, and tracks one connection attempt in the
 * shared Social object. facebookLoadingScreen() marks the attempt as connecting and records its
 * screen there; the close button and the timeout mark it closed, and removeFacebookLoadingScreen()
 * closes whichever screen is recorded. Callbacks hold their popup as a Ref, because it may vanish
 * before a tap or timer comes. Buttons that need the network read game.app.internet at the tap and
 * open the connection error when it is down.
 */
#include "social/connection.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/display/transitions.h"
#include "social/invitations.h"
#include "social/social.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(60, 40, 20);
constexpr Color kRed = Color::rgb255(200, 30, 20);
constexpr Color kGrey = Color::rgb255(190, 186, 200);
constexpr Color kCream = Color::rgb255(250, 236, 200);
// Applies to all origins except boost, whose loading screen waits without a limit.
constexpr auto kConnectTimeout = 15000ms;

// A button that re-arms `rearm` after each tap, with the tap sound or without.
GuardedButton& quietButton(Popup& popup, const ButtonLook& look, std::chrono::milliseconds rearm,
                           std::function<void()> action) {
    return popup.group().add<GuardedButton>(look, popup.guard(rearm), std::move(action));
}

}  // namespace

// Scales about the middle of the 480 by 320 screen, not the group's origin. At 0.2 the group moves
// to (192, 128), and the point (240, 160) lands on 192 + 48 = 240 and 128 + 32 = 160, where it
// was.
Group& shrunk(Group& popup, float scale) {
    popup.setScale(scale);
    popup.setPosition({240 * (1 - scale), 160 * (1 - scale)});
    return popup;
}

// Steps of 30 degrees every 100 ms make a full turn in 1.2 seconds. The timer belongs to the
// spinner itself.
void spin(DisplayObject& spinner) {
    spinner.every(100ms, [s = Ref<DisplayObject>(spinner)] {
        if (s) s->setRotation(s->rotation() + 30);
    });
}

Group& facebookLoadingScreen(Social& social, ConnectOrigin origin, std::function<void(bool)> onClose,
                             bool plain) {
    Game& game = social.game;
    Popup popup(game, "facebookLoadingScreen");
    popup.backdrop(1);
    popup.panel("image/fb/back.png", {240, 160}, {362, 196});
    if (!plain) {
        popup.picture("image/fb/fb-icon.png", {240, 100}, Vec2{44, 44});
        popup.text("Connect Facebook", 18, kInk, {240, 140});
        popup.text("Connecting To Facebook...", 16, kInk, {240, 165});
    }
    spin(popup.picture("image/fb/loading.png", {240, 205}, Vec2{40, 40}));
    const Ref<Group> group(popup.group());
    // Recorded before the buttons and the timer are made, because the timeout compares its own
    // group with this one to learn whether the attempt is still its own.
    social.connectingScreen = group;
    social.connection = Social::Connection::connecting;
    popup.button({"", "image/levelcomp/close.png", {405, 72}, {41, 40}}, popup.guard(std::nullopt),
                 [&game, &social, group, origin, onClose] {
                     // The state is changed before the popup closes, so a timeout that fires later
                     // sees that the attempt is over and raises no alert.
                     social.connection = Social::Connection::closed;
                     if (group) game.popups.close(*group);
                     if (!onClose) return;
                     // The flag passed on tells the two origins apart: true for boost, false for
                     // level complete. Another origin closes the popup without calling onClose.
                     if (origin == ConnectOrigin::boost) onClose(true);
                     if (origin == ConnectOrigin::levelComplete) onClose(false);
                 });
    if (origin != ConnectOrigin::boost) {
        popup.group().after(kConnectTimeout, [&game, &social, group] {
            // Two cases are let go: another loading screen has taken this one's place, or the
            // attempt has already left the connecting state.
            if (social.connectingScreen != group || social.connection != Social::Connection::connecting)
                return;
            social.connection = Social::Connection::closed;
            if (group) game.popups.close(*group);
            popIn(showAlert(game, "Note",
                            {"Unable To Connect To Facebook.", "Please Try Again After Few Minutes!"}));
        });
    }
    auto& screen = popup.push();
    // Set after the push, so this screen is in view at once and the caller has no fade to run.
    screen.setAlpha(1);
    return screen;
}

// Touches the screen alone: social.connection keeps its value, so the caller must set the outcome.
// With no screen recorded, or one already gone, nothing happens.
void removeFacebookLoadingScreen(Social& social) {
    if (social.connectingScreen) social.game.popups.close(*social.connectingScreen);
}

Group& spinnerCover(Group& parent, float dimming) {
    auto& cover = parent.add<Group>();
    // At 500 wide and centred on x = 240 the rectangle reaches from -10 to 490, past both edges of
    // a 480 screen. It swallows input so that what lies beneath cannot be tapped during the wait.
    auto& dim = cover.add<Rectangle>(500.f, 320.f);
    dim.setFillColor(kBlack);
    dim.setAlpha(dimming);
    dim.setPosition({240, 160});
    swallowInput(dim);
    auto& spinner = cover.add<Image>("image/fb/loading.png", Vec2{40, 40});
    spinner.setPosition({240, 160});
    spin(spinner);
    return cover;
}

Group& googleLoadingScreen(Game& game, Group& inside) {
    (void)game;
    auto& cover = spinnerCover(inside, 0.6f);
    // Raised so that the cover lies over everything already inside the group.
    cover.toFront();
    return cover;
}

Group& fbShare(Social& social, std::function<void()> onClose) {
    Game& game = social.game;
    // Set for as long as the popup is open; the close button's action clears it, so every way of
    // closing has to go through that button.
    game.app.popupFlag = true;
    Popup popup(game, "fbShare");
    popup.backdrop(1);
    popup.panel("image/fbLogin/bg.png", {240, 160}, {395, 311});
    popup.panel("image/fbLogin/back_part.png", {165, 168}, {222, 206});
    popup.lines({"See What Level", "Your Friends Reached"}, {14, kInk, 165, 86, 17});

    struct SampleRow {
        const char* plate;
        const char* frame;
        const char* picture;
        const char* name;
        const char* level;
    };
    const SampleRow rows[] = {
        {"image/fbLogin/golden.png", "image/friendsRanking/golden_back.png", "image/bragFriends/image.png",
         "Your Friend's Name Here", "23"},
        {"image/fbLogin/silver.png", "image/friendsRanking/image_back.png", "image/fbLogin/image_1.png",
         "Maya", "21"},
        {"image/fbLogin/bronze.png", "image/friendsRanking/bronze_back.png", "image/fbLogin/image_2.png",
         "Tobias", "20"},
    };
    for (int i = 0; i < 3; ++i) {
        // The rows stand 50 apart, at y = 135, 185 and 235.
        const float y = 135.f + 50.f * static_cast<float>(i);
        popup.picture(rows[i].plate, {165, y}, Vec2{180, 44});
        popup.picture(rows[i].frame, {97, y}, Vec2{40, 40});
        popup.picture(rows[i].picture, {97, y}, Vec2{32, 32});
        if (i == 0) {
            popup.text(rows[i].name, 12, kInk, {165, y}, {}, 100);
        } else {
            popup.text(rows[i].name, 14, kInk, {165, y});
        }
        popup.text(rows[i].level, 20, i == 0 ? kRed : kBlack, {230, y});
    }

    auto& rays = popup.picture("image/fbLogin/rays.png", {358, 108}, Vec2{64, 64});
    // 1800 degrees in 20 seconds is a quarter turn a second.
    rays.transition({.rotation = 1800, .time = 20000ms, .iterations = 0});  // five turns, again and again
    popup.picture("image/fbLogin/coins_gems.png", {358, 108}, Vec2{52, 44});

    auto& teaser = popup.group().add<Group>();
    teaser.setPosition({358, 168});
    teaser.add<Image>("image/fbLogin/arrow.png", Vec2{30, 20}).setPosition({-55, 0});
    for (int i = 0; i < 2; ++i) {
        auto& line = teaser.add<Text>(i == 0 ? "Free Coins & Gems" : "Will Help You Win",
                                      TextStyle{std::string(fontName), 10, TextAlign::Center});
        line.setFillColor(kCream);
        line.setPosition({5, -7.f + 14.f * static_cast<float>(i)});
    }
    // Shared by the teaser, the login button and the close button, either of which may stop the
    // movement.
    auto arrowTimer = std::make_shared<TimerHandle>();
    *arrowTimer = teaser.every(1000ms, [t = Ref<Group>(teaser)] {
        if (!t) return;
        // Out to 361 and back to 355 takes 500 ms each way, which fills the 1000 ms between ticks.
        // The first move starts from 358 and is half as long.
        t->transition({.x = 361, .time = 500ms}).then([t] {
            if (t) t->transition({.x = 355, .time = 500ms});
        });
    });

    auto& login = popup.button({"", "image/fbLogin/login-to-fb.png", {352, 226}, {155, 40}},
                               popup.guard(1500ms), [&game, arrowTimer] {
                                   if (game.app.internet) {
                                       arrowTimer->cancel();
                                   } else {
                                       popIn(connectionErrorScreen(game), 500ms);
                                   }
                               });
    // The picture carries its own icon at the left: the label stands right of it.
    auto& label = login.add<BitmapText>(std::string(btnfont), "Login To Facebook", TextAlign::Center);
    label.setScale(fitScale(label.width(), 0.45f, 100));
    label.setPosition({13, -1});
    popup.text("We never post without your permission", 10, kGrey, {352, 262}, {}, 140);

    const Ref<Group> group(popup.group());
    auto& close = popup.button({"", "image/levelcomp/close.png", {418, 30}, {41, 40}},
                               popup.guard(std::nullopt), [&game, group, arrowTimer, onClose] {
                                   // The timer is stopped before the popup closes, and onClose
                                   // runs last, when popupFlag is already false, so it may open
                                   // another popup that sets the flag again.
                                   arrowTimer->cancel();
                                   if (group) game.popups.close(*group);
                                   game.app.popupFlag = false;
                                   if (onClose) onClose();
                               });
    // Closing from outside and by the back key both trigger the button, so they pass the same
    // guard and do the same tidying up. A later fbShare() replaces this function; once the button
    // is gone, calling it does nothing.
    social.onCloseButtonFB = [close = Ref<GuardedButton>(close)] {
        if (close) close->trigger();
    };
    return popup.push(social.onCloseButtonFB);
}

Group& showFacebookAlert(Social& social, std::string title, const std::vector<std::string>& lines,
                         AlertQuestion kind, bool fromBoost, std::function<void()> onYes) {
    Game& game = social.game;
    Popup popup(game, "showFacebookAlert");
    popup.backdrop(1);
    popup.panel("image/fb/back.png", {240, 160}, {362, 196});
    popup.titlePlate({240, 70});
    popup.title(std::move(title), 0.4f);
    popup.lines(lines, {12, kInk, 240, 135, 20});
    const Ref<Group> group(popup.group());
    popup.button({"NO", "image/quit/yes.png", {190, 215}}, popup.guard(1500ms), [&game, group, kind] {
        if (group) game.popups.close(*group);
        // Saved for the permission question alone; a NO to any other kind just closes the popup.
        if (kind == AlertQuestion::permission) game.saves.gameData.edit().askForPermission = true;
    });
    popup.button({"YES", "image/quit/no.png", {290, 215}}, popup.guard(1500ms),
                 [&game, group, fromBoost, onYes] {
                     // Without a connection the question stays open under the error, and the guard
                     // re-arms after 1500 ms, so the player can answer again.
                     if (!game.app.internet) {
                         popIn(connectionErrorScreen(game), 500ms);
                         return;
                     }
                     if (group) game.popups.close(*group);
                     // onYes runs only for a question asked from the boost screen; elsewhere YES
                     // does no more than close the popup.
                     if (fromBoost && onYes) onYes();
                 });
    return popup.push();
}

Group& inviteOnFacebook(Social& social, std::string title, const std::vector<std::string>& lines,
                        std::function<void()> onDone) {
    Game& game = social.game;
    Popup popup(game, "inviteOnFacebook");
    popup.backdrop(0.7f);
    popup.panel("image/fb/back.png", {240, 160}, {362, 196});
    popup.titlePlate({240, 70});
    popup.text(std::move(title), 18, kWhite, {240, 64});
    popup.lines(lines, {14, kInk, 240, 130, 22});
    const Ref<Group> group(popup.group());
    quietButton(popup, {"OK, GREAT", "image/energy/refill/ok-greate.png", {240, 220}, {108, 43}, 0.95f, 0.7f},
                2500ms, [&game, &social, group, onDone] {
                    // Three outcomes: offline shows the error, online but not logged in does
                    // nothing, and logged in opens the friends list. The list receives this
                    // popup's group, so the Ref is tested before its bare pointer is handed over.
                    if (!game.app.internet) {
                        growIn(connectionErrorScreen(game));
                    } else if (game.app.isLoggedin && group) {
                        inviteFriendsList(social, onDone, InviteOrigin::level, group.get());
                    }
                });
    quietButton(popup, {"", "image/boosts/close.png", {405, 75}, {41, 40}}, 2500ms, [&game, group] {
        if (group) game.popups.close(*group);
    });
    // Returned at a fifth of its size around the middle of the screen, so the caller has to grow
    // it to full size.
    return shrunk(popup.push(), 0.2f);
}

}  // namespace gw
