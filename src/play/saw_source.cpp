/*
 * Switches the saw queue's source, announces it with TrayChanged, and rebuilds the launcher only
 * while a saw is loaded; with a shot under way the queue still changes and the event still goes
 * out.
 */
#include "play/saw_source.h"

#include "launcher/arrow.h"
#include "play/level.h"
#include "world/attempt.h"

namespace gw {

bool selectTray(Level& level) {
    Attempt& attempt = level.attempt();
    const LauncherList list = attempt.saws.selectTray();
    attempt.events().send(TrayChanged{});
    if (!attempt.sawLoaded) return false;
    level.arrow().rebuild(list);
    return list != LauncherList::none;
}

void selectStock(Level& level, SawKind kind, int units) {
    Attempt& attempt = level.attempt();
    const LauncherList list = attempt.saws.selectStock(kind, units);
    attempt.events().send(TrayChanged{});
    if (attempt.sawLoaded) level.arrow().rebuild(list);
}

}  // namespace gw
