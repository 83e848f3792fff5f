/*
 * Judges an attempt by the names on the popup stack; a name counts wherever it lies in the stack,
 * even under another popup.
 */
#include "results.h"

#include "core/game.h"

#include <algorithm>

namespace drive {

bool hasPopup(const gw::Game& game, std::string_view name) {
    const auto names = game.popups.names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool showsWin(const gw::Game& game) {
    return hasPopup(game, "levelCompScreen") || hasPopup(game, "gameCompScreen");
}

bool showsResult(const gw::Game& game) {
    return showsWin(game) || hasPopup(game, "levelFailScreen") || hasPopup(game, "rescueScreen") ||
           hasPopup(game, "rescueScreen1");
}

}  // namespace drive
