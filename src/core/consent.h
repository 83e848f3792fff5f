#pragma once
// The first-launch privacy flow: the privacy intro, the page that manages the ad-personalization
// choice (with a confirmation when the player turns it down) and the ads-consent popup, whose
// either answer starts the ad network and is stored. None of them is on the popup stack: each
// covers the whole screen and takes every touch until the ads-consent popup is answered.
#include "engine/base/lifetime.h"
#include "engine/display/group.h"
#include "engine/display/text.h"

#include <chrono>
#include <string>
#include <string_view>

namespace gw {

class Game;
class Popup;

// The two policy pages that the consent and settings screens link to.
enum class PolicyLink { privacyPolicy, termsOfService };
// Opens the page in the player's browser; only http and https addresses are opened.
void openPolicyLink(Game& game, PolicyLink link);

// Text with a line under it, as links are drawn, `scale` its share of `size`.
engine::Text& underlinedText(Popup& screen, std::string text, float size, float scale, engine::Color color,
                             engine::Vec2 centre, std::string_view font);
// "Privacy Policy" | "Terms of Service" centred at y, each opening its page `delay` after a tap
// and taking taps again after `rearm`.
void policyLinks(Popup& screen, float y, engine::Color color, std::string_view font, std::string separator,
                 std::chrono::milliseconds rearm, std::chrono::milliseconds delay);

// The consent answers, as the ads-consent popup stores them.
enum class ConsentAnswer { accept, noThanks };
// Stores the answer (the popup counts as answered) and starts the ad network with it.
void answerAdsConsent(Game& game, ConsentAnswer answer);
// The manage page's two rows: stores the choice; nothing else changes.
void storePersonalizedChoice(Game& game, bool personalised);

class ConsentFlow {
public:
    // Shows the privacy intro over everything.
    void personalizeYourExperience(Game& game);
    // The manage page, inside the intro.
    engine::Group& PersonalizeAdNotification(Game& game);
    engine::Group& adsConsentPopup(Game& game);
    // The manage page's confirmation when the player turns personalised ads down, inside the page.
    engine::Group& firstLaunchConfirmation(Game& game);

    // Whether any screen of the flow is up.
    bool showing() const { return intro_ || popup_; }
    // Answers "NO THANKS" for a run that must get past the flow (the drive tool).
    void decline(Game& game);

private:
    void onRadioButtons(Game& game, bool on, bool isFromButton);

    engine::Ref<engine::Group> intro_;                     // the intro, with the manage page inside it
    engine::Ref<engine::Group> page_;                      // the intro's page, where the manage page goes
    engine::Ref<engine::Group> terms_;                     // the manage page while it is open
    engine::Ref<engine::Group> popup_;                     // the ads-consent popup
    engine::Ref<engine::DisplayObject> yesMark_, noMark_;  // the rows' chosen marks
};

}  // namespace gw
