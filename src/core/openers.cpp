#include "core/openers.h"

#include "core/ad_choice_screens.h"
#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "core/toasts.h"
#include "engine/scenes/stage.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;

void Openers::add(std::string name, Open open) {
    openers_.insert_or_assign(std::move(name), std::move(open));
}

std::vector<std::string> Openers::names() const {
    std::vector<std::string> out;
    for (const auto& [name, open] : openers_) out.push_back(name);
    return out;
}

Refusal Openers::open(Game& game, std::string_view name, std::optional<int> level) const {
    const auto it = openers_.find(name);
    if (it == openers_.end()) return fmt::format("nothing called \"{}\" can be opened", name);
    if (level) {
        if (*level < 1 || *level > totalLevel) return fmt::format("there is no level {}", *level);
        game.app.currLevel = *level;
        game.app.currEpisode = tunnelOf(*level);
    }
    game.consent.decline(game);
    return it->second(game);
}

namespace {

// A popup as its caller shows it once faded in.
Refusal shown(Group& popup) {
    popup.setAlpha(1);
    return std::nullopt;
}

}  // namespace

void addCoreOpeners(Openers& openers) {
    openers.add("showAlert", [](Game& game) {
        return shown(showAlert(game, "Note", {"Unable To Load Video.", "Please Try Again Later!"}));
    });
    openers.add("notEnoughAlert", [](Game& game) { return shown(notEnoughAlert(game, Currency::gems)); });
    openers.add("QuitGameAlert", [](Game& game) {
        return shown(QuitGameAlert(game, [&game] { game.runtime.requestExit(); }));
    });
    openers.add("connectionErrorScreen", [](Game& game) { return shown(connectionErrorScreen(game)); });
    openers.add("energyRefilled", [](Game& game) { return shown(energyRefilled(game)); });
    openers.add("showPostingAlert", [](Game& game) -> Refusal {
        showPostingAlert(game, "You've earned 75 Coins for Watching Video.");
        return std::nullopt;
    });
    openers.add("showSlideInst", [](Game& game) -> Refusal {
        showSlideInst(
            game, {"Finger slid outside of game play area,", "please release sling earlier to fire weapon."},
            game.runtime.stage().root());
        return std::nullopt;
    });
    openers.add("personalizeYourExperience", [](Game& game) -> Refusal {
        game.consent.personalizeYourExperience(game);
        return std::nullopt;
    });
    openers.add("PersonalizeAdNotification", [](Game& game) -> Refusal {
        game.consent.personalizeYourExperience(game);
        game.consent.PersonalizeAdNotification(game);
        return std::nullopt;
    });
    openers.add("firstLaunchConfirmation", [](Game& game) -> Refusal {
        game.consent.personalizeYourExperience(game);
        game.consent.PersonalizeAdNotification(game);
        game.consent.firstLaunchConfirmation(game);
        return std::nullopt;
    });
    openers.add("adsConsentPopup", [](Game& game) -> Refusal {
        game.consent.adsConsentPopup(game);
        return std::nullopt;
    });
    openers.add("PersonalizeAdsOnScreen", [](Game& game) { return shown(PersonalizeAdsOnScreen(game)); });
    openers.add("PersonalizeAdsOffScreen", [](Game& game) { return shown(PersonalizeAdsOffScreen(game)); });
    openers.add("personalisedOffConfirmationScreen", [](Game& game) {
        return shown(personalisedOffConfirmationScreen(game, PersonalizeAdsOffScreen(game)));
    });
    openers.add("LegalScreen", [](Game& game) { return shown(LegalScreen(game)); });
}

}  // namespace gw
