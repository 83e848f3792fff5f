/*
 * Fills the game's table of named openers, so that a popup or screen can be brought up by a string
 * alone. Builders that return their group go through shown(), which makes it opaque at once
 * instead of fading it in; the rest are called for their effect. Whichever way it goes, the opener
 * answers with an empty Refusal.
 */
#include "core/popup_openers.h"

#include "core/ad_choice_screens.h"
#include "core/alerts.h"
#include "core/game.h"
#include "core/toasts.h"
#include "engine/scenes/stage.h"

namespace gw {

using namespace engine;

namespace {

// A popup as its caller shows it once faded in.
Refusal shown(Group& popup) {
    // The builders leave their group transparent, so without this the popup would be open but
    // invisible.
    popup.setAlpha(1);
    return std::nullopt;
}

}  // namespace

void addPopupOpeners(Game& game) {
    Openers& openers = game.openers;
    openers.add("showAlert", [&game] {
        return shown(showAlert(game, "Note", {"Unable To Load Video.", "Please Try Again Later!"}));
    });
    openers.add("notEnoughAlert", [&game] { return shown(notEnoughAlert(game, Currency::gems)); });
    openers.add("QuitGameAlert",
                [&game] { return shown(QuitGameAlert(game, [&game] { game.runtime.requestExit(); })); });
    openers.add("connectionErrorScreen", [&game] { return shown(connectionErrorScreen(game)); });
    openers.add("energyRefilled", [&game] { return shown(energyRefilled(game)); });
    openers.add("refillScreen", [&game] { return shown(refillScreen(game)); });
    // The return type is spelled out because a bare std::nullopt would make the lambda return
    // std::nullopt_t instead of Refusal.
    openers.add("showPostingAlert", [&game]() -> Refusal {
        showPostingAlert(game, {"You've earned 75 Coins for Watching Video."});
        return std::nullopt;
    });
    openers.add("showSlideInst", [&game]() -> Refusal {
        showSlideInst(
            game, {"Finger slid outside of game play area,", "please release sling earlier to fire weapon."},
            game.runtime.stage().root());
        return std::nullopt;
    });
    openers.add("personalizeYourExperience", [&game]() -> Refusal {
        game.consent.personalizeYourExperience(game);
        return std::nullopt;
    });
    // Calls up the screen before it first; firstLaunchConfirmation below extends the same chain by
    // one step.
    openers.add("PersonalizeAdNotification", [&game]() -> Refusal {
        game.consent.personalizeYourExperience(game);
        game.consent.PersonalizeAdNotification(game);
        return std::nullopt;
    });
    openers.add("firstLaunchConfirmation", [&game]() -> Refusal {
        game.consent.personalizeYourExperience(game);
        game.consent.PersonalizeAdNotification(game);
        game.consent.firstLaunchConfirmation(game);
        return std::nullopt;
    });
    openers.add("adsConsentPopup", [&game]() -> Refusal {
        game.consent.adsConsentPopup(game);
        return std::nullopt;
    });
    openers.add("PersonalizeAdsOnScreen", [&game] { return shown(PersonalizeAdsOnScreen(game)); });
    openers.add("PersonalizeAdsOffScreen", [&game] { return shown(PersonalizeAdsOffScreen(game)); });
    // The confirmation takes the off screen as an argument, so that one is built first; shown()
    // then acts on the group the confirmation returns.
    openers.add("personalisedOffConfirmationScreen", [&game] {
        return shown(personalisedOffConfirmationScreen(game, PersonalizeAdsOffScreen(game)));
    });
    openers.add("LegalScreen", [&game] { return shown(LegalScreen(game)); });
}

}  // namespace gw
