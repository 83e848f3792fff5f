#include "play/rescue_tray.h"

#include "core/game.h"
#include "launcher/arrow.h"
#include "play/level.h"
#include "world/attempt.h"

namespace gw {

bool RescueTray::giveSawsOnRescue(Rescue reason) {
    Attempt& attempt = level_.attempt();
    const bool hammerUnlocked = level_.game.saves.gameData->hammerLocked.value_or(false);
    if (!attempt.saws.giveRescue(rescueSawsFor(reason, hammerUnlocked))) return false;
    // The out-of-shots decision waits until the turn flow has seen the new saws.
    attempt.doNotCall = true;
    attempt.events().send(TrayChanged{});
    if (attempt.sawLoaded) level_.arrow().rebuild(LauncherList::rescue);
    return true;
}

}  // namespace gw
