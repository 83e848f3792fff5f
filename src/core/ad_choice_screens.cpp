/*
 * Builds the popups through which the player switches personalised ads on or off, or opens a
 * policy page. personalizationScreen picks the screen that offers the opposite of the current
 * IsGDPRAccepted, and adChoiceScreen builds either one as a page inside a backdrop popup. Turning
 * ads on is stored straight from the switch, while turning them off goes through a confirmation
 * placed inside the off screen. Handlers run after a delay, so they hold Refs to the groups and
 * test them before closing anything.
 */
#include "core/ad_choice_screens.h"

#include "core/consent.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/transitions.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto kButtonDelay = 200ms;
constexpr auto kLinkRearm = 1000ms;
constexpr auto kCloseStep = 100ms;
constexpr Color kInk = Color::rgb255(40, 34, 30);
constexpr Color kLinkBlue = Color::rgb255(24, 92, 200);

// A button whose picture carries its label; it acts 200 ms after the tap and re-arms then.
GuardedButton& delayedButton(Popup& screen, std::string picture, Vec2 centre, std::function<void()> action) {
    // The guard and the delay share one time, so the button is ready again about when its action
    // runs. The handler passes on a copy of the action and can therefore fire more than once.
    return screen.button(
        {"", std::move(picture), centre, {150, 50}}, screen.guard(kButtonDelay),
        [&game = screen.game(), action = std::move(action)] { later(game, kButtonDelay, action); });
}

void scaleTo(DisplayObject& object, float scale, std::function<void()> then = {}) {
    TransitionSpec grow;
    grow.xScale = scale;
    grow.yScale = scale;
    grow.time = kCloseStep;
    auto handle = object.transition(grow);
    // An empty function means that nothing follows, so no continuation is attached.
    if (then) handle.then(std::move(then));
}

// The close button of these screens: it swells while pressed and closes the screen once let go.
void closeButton(Popup& screen, Vec2 centre, Group& closes) {
    ButtonStyle style;
    style.id = "close";
    style.defaultFile = style.overFile = "image/levelcomp/close.png";
    style.size = {41, 40};
    Game& game = screen.game();
    // The group to close may be an outer one: on the ad pages the button sits in the page but
    // closes the whole screen.
    const Ref<Group> popup(closes);
    style.onEvent = [&game, popup](const ButtonEvent& e) {
        Ref<Button> button(e.target);
        switch (e.phase) {
            case TouchPhase::Began:
                game.playSound(Sound::tapSound);
                // A press goes up to 1.3 and then settles at 1.1. The second step starts 100 ms
                // later, when the button may be gone, hence the Ref.
                scaleTo(e.target, 1.3f, [button] {
                    if (button) scaleTo(*button, 1.1f);
                });
                break;
            case TouchPhase::Ended:
                // Closing waits for the button to shrink back, and the popup may have been closed
                // by other means in the meantime.
                scaleTo(e.target, 1, [&game, popup] {
                    if (popup) game.popups.close(*popup);
                });
                break;
            // A cancelled touch restores the size and leaves the screen open.
            case TouchPhase::Cancelled: scaleTo(e.target, 1); break;
            case TouchPhase::Moved: break;
        }
    };
    screen.group().add<Button>(style).setPosition(centre);
}

// The on and off screens share everything but their switch: the page, drawn at 80 %.
Popup personalizationPage(Popup& screen, bool on) {
    // The backdrop belongs to the outer screen, so the page's scale and offset leave it at full
    // size.
    screen.backdrop(0.9f);
    Popup page(screen.game(), "page", screen.group());
    page.group().setScale(0.8f);
    page.group().setPosition({60, 25});
    page.panel("image/setting/back-bg.png", {240, 160}, {460, 320});
    page.picture("images/GDPRPersonalisedAds/Ad personalization.png", {240, 22}, Vec2{252, 52});
    page.picture("images/GDPRPersonalisedAds/banner.png", {240, 94}, on ? Vec2{279, 90} : Vec2{310, 100});
    page.text(
        "When this is on, you see ads that are relevant to your interest. When it's off, you will still see "
        "ads, but they may not be relevant to you.",
        11, kInk, {240, 172}, fontName, 380);
    page.picture("images/GDPRPersonalizedAdsOnOff/background.png", {240, 258}, Vec2{210, 34});
    page.text("Changes will take effect from the next game session.", 8, kInk, {240, 258}, fontName);
    policyLinks(page, 289, kLinkBlue, fontName, "images/GDPRPersonalizedAdsOnOff/Line.png", kLinkRearm, 0ms);
    closeButton(page, {444, 22}, screen.group());
    // The page is shown but not pushed. The outer screen is the one that goes on the stack, so the
    // back key closes page and backdrop together.
    page.show();
    return page;
}

}  // namespace

Group& personalisedOffConfirmationScreen(Game& game, Group& offScreen) {
    Popup confirm(game, "personalisedOffConfirmationScreen", offScreen);
    confirm.backdrop(0.9f);
    confirm.panel("image/setting/back-bg.png", {240, 160}, {329, 251});
    confirm.picture("images/GDPROffConfirmation/Confirmation_header_bg.png", {240, 40}, Vec2{252, 52});
    confirm.text("I understand that I will not see personalized ads for a better experience.", 15, kBlack,
                 {240, 104}, fontName, 270);
    const Ref<Group> self(confirm.group()), off(offScreen);
    // Backing out closes just the confirmation; the off screen stays open underneath and the
    // stored choice is untouched.
    delayedButton(confirm, "images/GDPROffConfirmation/Green_bt_1.png", {240, 175}, [&game, self] {
        if (self) game.popups.close(*self);
    });
    delayedButton(confirm, "images/GDPROffConfirmation/Agree.png", {240, 235}, [&game, self, off] {
        // The choice is recorded before either group is tested, so it holds even if the screens
        // went away during the 200 ms. The confirmation is closed before the off screen that
        // contains it.
        game.app.IsGDPRAccepted = false;
        storePersonalizedChoice(game, false);
        if (self) game.popups.close(*self);
        if (off) game.popups.close(*off);
    });
    confirm.push();
    return confirm.show();
}

namespace {

// The on screen's switch turns personalised ads on at once; the off screen's asks first.
Group& adChoiceScreen(Game& game, bool on) {
    Popup screen(game, on ? "personalisedOnScreen" : "personalisedOffScreen");
    Popup page = personalizationPage(screen, on);
    const Ref<Group> self(screen.group());
    const std::string picture = on ? "on_bt_1.png" : "off_bt_1.png";
    delayedButton(page, "images/GDPRPersonalizedAdsOnOff/" + picture, {240, 218}, [&game, self, on] {
        // If the screen has gone before the delay ran out, the tap changes nothing.
        if (!self) return;
        if (!on) {
            // Passing this screen's group as the parent lets Agree close both; the choice stays as
            // it is until then.
            personalisedOffConfirmationScreen(game, *self);
            return;
        }
        game.app.IsGDPRAccepted = true;
        storePersonalizedChoice(game, true);
        game.popups.close(*self);
    });
    screen.push();
    return screen.show();
}

}  // namespace

Group& PersonalizeAdsOnScreen(Game& game) {
    return adChoiceScreen(game, true);
}
Group& PersonalizeAdsOffScreen(Game& game) {
    return adChoiceScreen(game, false);
}

Group& personalizationScreen(Game& game) {
    return game.app.IsGDPRAccepted ? PersonalizeAdsOffScreen(game) : PersonalizeAdsOnScreen(game);
}

Group& LegalScreen(Game& game) {
    Popup screen(game, "legalScreen");
    screen.backdrop(0.9f);
    constexpr Vec2 panel{263.2f, 200.8f};  // the settings panel's proportions
    screen.panel("image/setting/back-bg.png", {240, 168}, panel);
    screen.titlePlate({240, 70}, "image/pause/title.png", {194, 53});
    screen.title("LEGAL", 0.6f);
    for (const auto& [picture, y, link] :
         {std::tuple{"images/legal/Privacy_bt.png", 145.f, PolicyLink::privacyPolicy},
          {"images/legal/terms_bt.png", 215.f, PolicyLink::termsOfService}}) {
        // The picture carries the label, as on the other screens. link is copied into the handler,
        // which outlives the loop and its list, and again into the delayed call.
        screen.button({"", picture, {240, y}, {176, 58}}, screen.guard(kButtonDelay), [&game, link = link] {
            later(game, kButtonDelay, [&game, link] { openPolicyLink(game, link); });
        });
    }
    // Puts the button 14 units in from the panel's top right corner: 240 + 131.6 - 14 = 357.6
    // across and 168 - 100.4 + 14 = 81.6 down.
    closeButton(screen, {240 + panel.x / 2 - 14, 168 - panel.y / 2 + 14}, screen.group());
    screen.push();
    return screen.show();
}

}  // namespace gw
