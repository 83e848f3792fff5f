/*
 * Leads the player to the game service through prompts and buttons, and keeps the outcome in flags
 * on `game.app`. A tap on the sign-in button goes to the service, whose answer sets `loggedIntoGC`
 * and then either closes the prompt or raises an alert. The ways of dismissing a prompt by hand
 * end in one GuardedButton, so that they share its guard and its handler. Callbacks hold Refs to
 * display objects and test them, because a tap or an answer can arrive after the object has gone.
 */
#include "social/game_service.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/outlined_text.h"
#include "core/popup_kit.h"
#include "engine/display/transitions.h"
#include "social/connection.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(69, 45, 20);
constexpr Color kRed = Color::rgb255(210, 30, 25);

// Every second, 3 points right of its place and back to 3 left, for as long as it exists.
void sway(DisplayObject& arrow) {
    // Both targets are worked out from this one saved place and not from the current x, so
    // repeated swings don't add up to a drift. For an arrow at 395 they are 398 and 392.
    const float home = arrow.x();
    auto swing = [a = Ref<DisplayObject>(arrow), home] {
        if (!a) return;
        a->transition({.x = home + 3, .time = 500ms}).then([a, home] {
            if (a) a->transition({.x = home - 3, .time = 500ms});
        });
    };
    // The two 500 ms halves fill the 1000 ms period, so one swing ends as the next falls due.
    swing();
    arrow.every(1000ms, swing);
}

}  // namespace

// `onDone` is run by a successful sign-in and also by leaving through the arrow, so it means
// "carry on" and not "signed in"; the caller has to look at `loggedIntoGC` for that.
Group& googlesignin(Game& game, std::function<void()> onDone, Ref<DisplayObject> button) {
    game.app.popupFlag = true;
    Popup popup(game, "googlesignin");
    popup.backdrop(0.5f);
    popup.picture("image/googlesignin/google&gamecenter-signin-banner-image.png", {240, 120}, Vec2{330, 110});
    auto& title =
        popup.group().add<BitmapText>(std::string(titleFont), "GOOGLE SIGN-IN REQUIRED", TextAlign::Center);
    title.setScale(fitScale(title.width(), 0.5f, 400));
    title.setPosition({240, 40});
    const Ref<Group> group(popup.group());

    // Offline, the tap ends at the connection error and the prompt stays open for another try.
    popup.button({"", "image/googlesignin/google-sign-in.png", {240, 205}, {170, 44}}, popup.guard(1500ms),
                 [&game, group, button, onDone] {
                     if (!group) return;
                     if (!game.app.internet) {
                         popIn(connectionErrorScreen(game), 500ms);
                         return;
                     }
                     Group& cover = googleLoadingScreen(game, *group);
                     // The game service answers through this handler; with none on this system it says
                     // at once that nobody is signed in, and the player is told so.
                     game.services.gameService.signIn([&game, group, cover = Ref<Group>(cover), button,
                                                       onDone](const ServiceAnswer& answer) {
                         // The cover goes first whatever the answer is, because after a refusal
                         // the prompt stays open and would otherwise remain hidden behind it.
                         if (cover) cover->removeSelf();
                         if (!answer.ok) {
                             game.app.loggedIntoGC = false;
                             later(game, 500ms, [&game] {
                                 popIn(showAlert(game, "Note!",
                                                 {"If you can't connect after a few minutes.",
                                                  "Please check if Google Play Service is installed",
                                                  "in your device by clicking on 'Settings' & 'App'!"}));
                             });
                             return;
                         }
                         // Signed in, the prompt has done its work and the way on continues.
                         game.app.loggedIntoGC = true;
                         if (group) game.popups.close(*group);
                         if (button) button->setVisible(false);
                         if (onDone) onDone();
                     });
                 });

    auto& signInLater =
        newText(popup.group(), "Sign In Later", fontName, 14, kWhite, 1, Color::rgb255(40, 25, 50));
    signInLater.setPosition({228, 262});
    // The arrow is placed from the measured width of the label: with a label 80 points wide its
    // centre is at 228 + 40 + 18 = 286.
    auto& arrow = popup.button({"",
                                "image/googlesignin/arrow2.png",
                                {signInLater.x() + signInLater.width() / 2 + 18, 262},
                                {26, 26}},
                               popup.guard(std::nullopt), [&game, group, onDone] {
                                   // The flag is lowered before `onDone`, so a popup opened from
                                   // there can raise it again without having it cleared
                                   // afterwards.
                                   game.app.popupFlag = false;
                                   if (onDone) onDone();
                                   if (group) game.popups.close(*group);
                               });
    const Ref<GuardedButton> arrowRef(arrow);
    signInLater.onTap = [arrowRef](const TapEvent&) {
        if (arrowRef) arrowRef->trigger();
        return true;
    };
    return popup.push([arrowRef] {
        if (arrowRef) arrowRef->trigger();
    });
}

// Here the popup is closed before the callback runs, the reverse of the order in the sign-in
// prompt's arrow.
Group& googleplus(Game& game, std::function<void()> onClose) {
    Popup popup(game, "googleplus");
    popup.backdrop(0.5f);
    popup.panel("image/pause/back_bg.png", {240, 160}, {398, 173});
    popup.picture("image/googlesignin/face-_and-hand.png", {240, 118}, Vec2{72, 69});
    popup.picture("image/googlesignin/back_part.png", {230, 180}, Vec2{280, 60});
    auto& arrow = popup.picture("image/googlesignin/arrow.png", {395, 180}, Vec2{30, 22});
    sway(arrow);
    popup.text("You're Playing Great,", 15, kInk, {230, 167});
    auto& howAbout = popup.text("How About ", 15, kInk, {0, 188});
    auto& plus = popup.text("Google+", 15, kRed, {0, 188});
    auto& thisApp = popup.text(" This App?", 15, kInk, {0, 188});
    // The three texts form one line centred on 230, and can be placed only once their widths are
    // known. With widths 80, 50 and 70 the line is 200 wide and runs from 130 to 330, which puts
    // the centres at 170, 235 and 295.
    const float width = howAbout.width() + plus.width() + thisApp.width();
    howAbout.setX(230 - width / 2 + howAbout.width() / 2);
    plus.setX(howAbout.x() + howAbout.width() / 2 + plus.width() / 2);
    thisApp.setX(plus.x() + plus.width() / 2 + thisApp.width() / 2);
    auto& close = popup.button({"", "image/boosts/close.png", {425, 85}, {41, 40}}, popup.guard(std::nullopt),
                               [&game, group = Ref<Group>(popup.group()), onClose] {
                                   if (group) game.popups.close(*group);
                                   if (onClose) onClose();
                               });
    return popup.push([close = Ref<GuardedButton>(close)] {
        if (close) close->trigger();
    });
}

void setNextButton(Game& game, bool flag) {
    game.app.nextButtonFlag = flag;
}

// The group is added to `parent` before `where` decides anything, so the caller gets a valid
// reference even for a place that has no buttons.
Group& displayGameCenterButtons(Game& game, Group& parent, std::string_view where) {
    auto& group = parent.add<Group>();
    const bool menu = where == "menu";
    if (!menu && where != "boost") return group;
    // The connection is checked first, so an offline player sees the connection error whether
    // signed in or not. The sign-in prompt belongs to the menu alone.
    auto tap = [&game, menu] {
        if (!game.app.internet) {
            popIn(connectionErrorScreen(game), 500ms);
        } else if (menu && !game.app.loggedIntoGC) {
            popIn(googlesignin(game), 500ms);
        }
    };
    // `add` captures by reference because it is used only during this call. The button's handler
    // outlives the call, so it takes its own copy of `tap`.
    auto add = [&](const char* picture, Vec2 at, Vec2 size) {
        group.add<GuardedButton>(ButtonLook{.label = {}, .picture = picture, .centre = at, .size = size},
                                 Guard::make(game.runtime.scheduler(), 1500ms), [&game, tap] {
                                     game.playSound(Sound::tapSound);
                                     tap();
                                 });
    };
    if (menu) {
        group.add<Image>("image/episode/remot.png", Vec2{36, 36}).setPosition({30, 30});
        add("image/episode/leader-board.png", {70, 30}, {36, 36});
        group.add<Image>("image/episode/acchivement.png", Vec2{22, 22}).setPosition({70, 30});
        add("image/episode/leader-board.png", {110, 30}, {36, 36});
        group.add<Image>("image/episode/acchivement_1.png", Vec2{22, 22}).setPosition({110, 30});
    } else {
        group.add<Image>("image/boosts/achivment_bg.png", Vec2{118, 46}).setPosition({70, 30});
        group.add<Image>("image/episode/remot.png", Vec2{30, 30}).setPosition({35, 30});
        add("image/boosts/acchivement.png", {75, 30}, {28, 28});
        add("image/boosts/acchivement_1.png", {105, 30}, {28, 28});
    }
    return group;
}

}  // namespace gw
