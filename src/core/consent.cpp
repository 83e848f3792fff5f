/*
 * Takes a new player from the privacy intro to a stored ads answer. The intro's green button
 * brings up the ads-consent popup and removes the intro; its blue button opens the manage page,
 * which can open a confirmation inside itself. Choices go to kpData as they are made, but only
 * answerAdsConsent marks the popup as answered and starts the ads. The screens are found again
 * through Ref members, tested before use. Button handlers capture the ConsentFlow itself, so it
 * must outlive its screens.
 */
#include "core/consent.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/base/log.h"

#include <tuple>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto kButtonDelay = 200ms;  // between a tap on these screens and what it does
constexpr std::string_view kRegular = "fonts/Roboto-Regular";
constexpr std::string_view kMedium = "fonts/Roboto-Medium";
constexpr Color kInk = Color::rgb255(40, 34, 30);
constexpr Color kLinkBlue = Color::rgb255(24, 92, 200);
// Much larger than the 480 by 320 area the pictures are laid out on, so a backdrop also covers
// what lies beyond that area.
constexpr Vec2 kCover{1000, 1000};
constexpr Color kLocked = Color::rgb255(90, 90, 110);  // a tunnel that is not open yet

constexpr std::string_view kPrivacyText =
    "We care about your privacy. In order to improve the game, we do collect some data while you play. Tap "
    "the link below for full details. Happy gaming!";
constexpr std::string_view kManageText =
    "This game personalizes your advertising experience via ad networks. Ads will be served by us or third "
    "parties in accordance with your preferences and behaviors, ads may be tailored based on your interests. "
    "Some personal data will be shared with the ad networks which will process it for their own purposes in "
    "accordance with their own privacy policies.";
constexpr std::string_view kConsentText =
    "This game is free to play, it contains personalized ads, plus we may offer rewarded video ads to earn "
    "free items such as power-ups, lives, coins etc.";
constexpr std::string_view kNoPersonalisedText =
    "I understand that I will not see personalized ads for a better experience.";

std::string_view addressOf(const Settings& settings, PolicyLink link) {
    return link == PolicyLink::privacyPolicy ? settings.privacyPolicy : settings.termsOfService;
}

// A button whose picture carries its label; it acts 200 ms after the tap and re-arms then.
GuardedButton& delayedButton(Popup& screen, std::string picture, Vec2 centre, Vec2 size,
                             std::function<void()> action) {
    // The handler takes the game rather than `screen`: a Popup is a local of the function that
    // builds the page and is gone by the time anyone taps.
    return screen.button(
        {"", std::move(picture), centre, size}, screen.guard(kButtonDelay),
        [&game = screen.game(), action = std::move(action)] { later(game, kButtonDelay, action); });
}

// Accepts an empty ref, so callers can close a screen without knowing whether it was ever opened
// or has already gone.
void removeIfShown(const Ref<Group>& group) {
    if (group) group->removeSelf();
}

}  // namespace

void openPolicyLink(Game& game, PolicyLink link) {
    const std::string_view address = addressOf(game.services.settings, link);
    // The prefixes are matched case-sensitively, and the test comes before the address reaches
    // links.open. A refused address, like a failed open below, leaves only a log line.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        log("the policy page is not a web address; nothing is opened");
        return;
    }
    if (auto opened = game.services.links.open(address); !opened) log("{}", opened.error());
}

// A text with a line under it, as links are drawn.
Text& underlinedText(Popup& screen, std::string text, float size, float scale, Color color, Vec2 centre,
                     std::string_view font) {
    auto& t = screen.text(std::move(text), size, color, centre, font);
    t.setScale(scale);
    // The measured size is multiplied by the scale to get the drawn size. With a width of 100, a
    // height of 20 and a scale of 0.65, the line runs 32.5 to each side of the centre and lies 5.5
    // below it.
    const float half = t.width() * scale / 2, below = t.height() * scale / 2 - 1;
    auto& line = screen.group().add<Line>(Vec2{centre.x - half, centre.y + below},
                                          Vec2{centre.x + half, centre.y + below});
    line.setStrokeColor(color);
    return t;
}

// "Privacy Policy" | "Terms of Service", each opening its page `delay` after a tap.
void policyLinks(Popup& screen, float y, Color color, std::string_view font, std::string separator,
                 std::chrono::milliseconds rearm, std::chrono::milliseconds delay) {
    const std::pair<PolicyLink, std::pair<std::string, float>> links[] = {
        {PolicyLink::privacyPolicy, {"Privacy Policy", -52}},
        {PolicyLink::termsOfService, {"Terms of Service", 56}}};
    for (const auto& entry : links) {
        // Copied into a local that the handler captures by value, since the `links` array ends
        // with this function.
        const PolicyLink link = entry.first;
        const auto& label = entry.second;
        // The numbers are offsets from the middle, 240: the two texts are centred at 188 and 296,
        // with the separator between them.
        auto& text = underlinedText(screen, label.first, 16, 0.65f, color, {240 + label.second, y}, font);
        text.onTap = [&game = screen.game(), guard = screen.guard(rearm), link, delay](const TapEvent&) {
            if (!guard->take()) return true;
            game.playSound(Sound::tapSound);
            // With no delay the page opens within the tap itself instead of through a timer.
            if (delay == 0ms)
                openPolicyLink(game, link);
            else
                later(game, delay, [&game, link] { openPolicyLink(game, link); });
            return true;
        };
    }
    screen.picture(std::move(separator), {240, y}, Vec2{2, 16});
}

// Leaves GDPRPopupLanuch alone, so choosing on the manage page does not count as answering the
// ads-consent popup.
void storePersonalizedChoice(Game& game, bool personalised) {
    game.saves.kpData.edit().PersonalizedSelected = personalised;
}

// IsGDPRAccepted is set before ads.start(), so the answer is in place when the network starts.
// Either answer sets PersonalizedEnabled; PersonalizedSelected alone tells them apart in the
// stored data. It replaces what the manage page stored: a player who picks No there and then taps
// Accept ends with PersonalizedSelected true.
void answerAdsConsent(Game& game, ConsentAnswer answer) {
    const bool personalised = answer == ConsentAnswer::accept;
    game.app.IsGDPRAccepted = personalised;
    game.ads.start();
    KpData& kp = game.saves.kpData.edit();
    kp.GDPRPopupLanuch = true;
    kp.PersonalizedEnabled = true;
    kp.PersonalizedSelected = personalised;
}

void ConsentFlow::personalizeYourExperience(Game& game) {
    // One intro at a time: a second call while it is up would overwrite the refs and leave the
    // first intro with nothing to remove it.
    if (intro_) return;
    Popup intro(game, "personalizeYourExperience");
    intro.backdrop(1, kCover);
    // The page is built inside the intro's group, and the manage page later inside this one, so
    // removing the intro takes them all away.
    Popup page(game, "privacyPage", intro.group());
    // A still of the tunnel map: the first tunnel open, the second still locked.
    for (const auto& [path, centre, size] :
         {std::tuple{"image/episode/back-repeat-part.png", Vec2{240, 160}, Vec2{480, 320}},
          {"image/episode/light-Left.png", Vec2{45, 100}, Vec2{90, 130}},
          {"image/episode/right-Left.png", Vec2{435, 100}, Vec2{90, 130}},
          {"image/episode/stage_1.png", Vec2{140, 168}, Vec2{224, 184}},
          {"image/episode/stage_2.png", Vec2{360, 168}, Vec2{224, 184}},
          {"image/episode/water.png", Vec2{240, 298}, Vec2{480, 44}},
          {"image/episode/top-border.png", Vec2{240, 22}, Vec2{480, 44}},
          {"image/episode/shadow-stage.png", Vec2{240, 160}, Vec2{480, 320}}}) {
        auto& picture = page.picture(path, centre, size);
        // The locked tint is chosen by file name, so renaming this picture in the list means
        // changing the test too.
        if (std::string_view(path).ends_with("stage_2.png")) picture.setFillColor(kLocked);
    }
    page.picture("images/GDPRPopup/logo tittle.png", {240, 60}, Vec2{240, 90});
    page.picture("images/GDPRPopup/Black box_1.png", {240, 190}, Vec2{300, 64});
    page.text(std::string(kPrivacyText), 8, kWhite, {240, 190}, fontName, 280);
    page.button({"", "images/GDPRPopup/green_bt.png", {240, 248}, {150, 50}}, page.guard(kButtonDelay),
                [this, &game] {
                    // Within this flow analytics starts only here, at once on the tap and before
                    // the delayed change of screen. Debug copies skip it.
                    if (!isDebugCopy) game.services.analytics.start(game.services.settings.analyticsKey);
                    later(game, kButtonDelay, [this, &game] {
                        // The next popup goes up before the intro comes down, so the game beneath
                        // is not uncovered and showing() stays true throughout.
                        adsConsentPopup(game);
                        removeIfShown(intro_);
                    });
                });
    delayedButton(page, "images/GDPRPopup/blue_bt_1.png", {240, 295}, {126, 42},
                  [this, &game] { PersonalizeAdNotification(game); });
    page_ = page.show();
    intro_ = intro.show();
}

// Goes inside the intro's page when there is one, otherwise on the general popup layer, so it can
// also be opened without the intro.
Group& ConsentFlow::PersonalizeAdNotification(Game& game) {
    Popup terms(game, "PersonalizeAdNotification", page_ ? *page_ : game.popups.layer());
    terms.backdrop(1, kCover);
    // The page picture takes the touches that miss its controls, which keeps them from the buttons
    // of the intro underneath.
    swallowInput(terms.picture("images/GDPRTerms/page.png", {240, 160}, Vec2{520, 400}));
    terms.text("Personalized Your Experience", 24, kInk, {240, 34}, kMedium);
    terms.text(std::string(kManageText), 11, kInk, {240, 94}, kRegular, 430);

    const std::pair<bool, std::pair<std::string, float>> rows[] = {
        {true, {"Yes, I agree to see personalised ads", 154}},
        {false, {"No, I don't want to see personalised ads", 178}}};
    for (const auto& [on, row] : rows) {
        const float y = row.second;
        terms.picture("images/GDPRTerms/Button_Off.png", {62, y}, Vec2{14, 14});
        // Each row keeps its Button_Off picture and lays this mark over it. Choosing a row only
        // shows one mark and hides the other.
        auto& chosen = terms.picture("images/GDPRTerms/Button_on.png", {62, y}, Vec2{14, 14});
        (on ? yesMark_ : noMark_) = Ref<DisplayObject>(chosen);
        auto& label = terms.text(row.first, 12, kInk, {76, y}, kRegular);
        label.setAnchor({0, 0.5f});
        // An invisible strip makes the whole row tappable, not just the small mark. Centred at 250
        // and 400 wide, it spans 50 to 450, over both the mark at 62 and the label. At 15 high,
        // the strips for rows 154 and 178 end at 161.5 and begin at 170.5, so they do not overlap.
        auto& hit = terms.group().add<Rectangle>(400.f, 15.f);
        hit.setPosition({250, y});
        hit.setAlpha(0);
        // Needed because the strip has alpha 0 and must still receive taps.
        hit.setHitTestableWhenTransparent(true);
        hit.onTap = [this, &game, on = on](const TapEvent&) {
            onRadioButtons(game, on, true);
            return true;
        };
    }
    // Sets the marks from the stored choice. Passing false for isFromButton keeps it silent and
    // keeps a stored No from opening the confirmation.
    onRadioButtons(game, game.saves.kpData->PersonalizedSelected, false);

    policyLinks(terms, 214, kLinkBlue, kRegular, "images/GDPRTerms/Line.png", kButtonDelay, kButtonDelay);
    terms.text("You can update your choice in Settings at any time. For more info visit our Privacy Policy.",
               11, kInk, {240, 260}, kRegular, 430);
    auto& close = terms.picture("images/GDPRTerms/Close.png", {462, 14}, Vec2{12, 12});
    close.onTap = [this, &game, guard = terms.guard(kButtonDelay)](const TapEvent&) {
        if (!guard->take()) return true;
        game.playSound(Sound::tapSound);
        // Closing has nothing to save, as each tap on a row has already stored its choice.
        removeIfShown(terms_);
        return true;
    };
    terms_ = terms.show();
    return *terms_;
}

// Shared by row taps, the first fill of the page and the confirmation's Go Back. A No is stored
// before the player confirms it, so Go Back has to call this again with true to store Yes and move
// the mark back.
void ConsentFlow::onRadioButtons(Game& game, bool on, bool isFromButton) {
    if (isFromButton) game.playSound(Sound::tapSound);
    storePersonalizedChoice(game, on);
    if (yesMark_) yesMark_->setVisible(on);
    if (noMark_) noMark_->setVisible(!on);
    // Only a tap asks for confirmation.
    if (!on && isFromButton) firstLaunchConfirmation(game);
}

Group& ConsentFlow::firstLaunchConfirmation(Game& game) {
    Popup confirm(game, "firstLaunchConfirmation", terms_ ? *terms_ : game.popups.layer());
    confirm.backdrop(0.9f, kCover);
    swallowInput(confirm.panel("images/GDPRConfirmation/Popup pattern_1.png", {240, 160}, {296, 184}));
    confirm.text(std::string(kNoPersonalisedText), 14, kInk, {240, 118}, kRegular, 236);
    // Taken before the buttons are built, because their handlers need a way to close this popup
    // and show() has not returned yet.
    const Ref<Group> self(confirm.group());
    delayedButton(confirm, "images/GDPRConfirmation/Go Back.png", {240, 170}, {118, 36}, [this, &game, self] {
        onRadioButtons(game, true, false);
        removeIfShown(self);
    });
    // Closes the confirmation and then the manage page around it, leaving the player on the intro
    // if that is up.
    delayedButton(confirm, "images/GDPRConfirmation/Agree.png", {240, 212}, {118, 36}, [this, &game, self] {
        game.app.IsGDPRAccepted = false;
        storePersonalizedChoice(game, false);
        removeIfShown(self);
        removeIfShown(terms_);
    });
    return confirm.show();
}

// Built without the intro as its parent. The green button removes the intro right after this
// returns, and a popup inside it would vanish too.
Group& ConsentFlow::adsConsentPopup(Game& game) {
    Popup consent(game, "adsConsentPopup");
    consent.backdrop(0.9f, kCover);
    consent.panel("image/setting/back-bg.png", {240, 160}, {352, 296});
    consent.picture("images/GDPRPersonalizedAdsOnOff/header_bg.png", {240, 26}, Vec2{252, 52});
    consent.picture("images/GDPRPersonalisedAds/banner.png", {240, 100}, Vec2{310, 100});
    consent.picture("images/GDPRPersonalisedAds/inner_bg_1.png", {240, 183}, Vec2{280, 62});
    consent.text(std::string(kConsentText), 11, kInk, {240, 183}, fontName, 262);
    // popup_ is assigned further down, after the buttons are made. That works because the handler
    // reads the member when it acts, not when it is created.
    delayedButton(consent, "images/GDPRPersonalisedAds/Accept.png", {240, 243}, {150, 50}, [this, &game] {
        answerAdsConsent(game, ConsentAnswer::accept);
        removeIfShown(popup_);
    });
    auto& noThanks = underlinedText(consent, "NO THANKS", 8, 1, kInk, {240, 284}, fontName);
    // The flag is held by a shared_ptr so that copies of the handler share one value, and so that
    // the handler, whose captures are const, can still set it.
    noThanks.onTap = [this, &game, heard = std::make_shared<bool>(false)](const TapEvent&) {
        if (*heard) return true;  // it answers once, with no delay to guard
        *heard = true;
        game.playSound(Sound::tapSound);
        answerAdsConsent(game, ConsentAnswer::noThanks);
        removeIfShown(popup_);
        return true;
    };
    popup_ = consent.show();
    return *popup_;
}

// Does nothing when no screen of the flow is up, so an answer stored earlier is not overwritten.
// It works from either the intro or the ads-consent popup, since whichever is absent is skipped.
void ConsentFlow::decline(Game& game) {
    if (!showing()) return;
    removeIfShown(intro_);
    removeIfShown(popup_);
    answerAdsConsent(game, ConsentAnswer::noThanks);
}

}  // namespace gw
