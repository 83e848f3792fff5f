/*
 * Holds what the launcher's parts share: the attempt, the current launcher, guarded timers and the
 * saw stock. rebuild() takes the old launcher away, asks the saw queue for a kind and, if there is
 * one, makes a new launcher and gives it to onBuilt. world() answers null once the component is
 * stopped or the attempt has ended, so callers must test it.
 */
#include "launcher/arrow_context.h"

#include "core/constants.h"
#include "core/game.h"
#include "world/attempt.h"
#include "world/level_file.h"

namespace gw {

// game, attempt and camera are taken from setup, so setup has to be declared before them in the
// class.
ArrowContext::ArrowContext(ArrowSetup s)
    : setup(std::move(s)), game(setup.game), attempt(setup.attempt), camera(setup.camera) {}

engine::Group* ArrowContext::world() const {
    return stopped() || attempt.ended() ? nullptr : attempt.world();
}

// The scheduler is given the attempt's lifetime, but this component can end sooner, so the wrapper
// checks life_ at the moment of the call.
std::function<void()> ArrowContext::guarded(std::function<void()> fn) const {
    return [life = life_.watch(), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

engine::TimerHandle ArrowContext::after(engine::Millis delay, std::function<void()> fn) {
    return game.runtime.scheduler().after(delay, guarded(std::move(fn)), attempt.lifetime());
}

engine::TimerHandle ArrowContext::every(engine::Millis period, std::function<void()> fn) {
    return game.runtime.scheduler().every(period, guarded(std::move(fn)), attempt.lifetime());
}

std::uint64_t ArrowContext::eachFrame(std::function<void()> fn) {
    return game.runtime.scheduler().eachFrame(guarded(std::move(fn)), attempt.lifetime());
}

void ArrowContext::removeFrameListener(std::uint64_t id) {
    game.runtime.scheduler().removeFrameListener(id);
}

SawStock stockedSaws(const Game& game, const Attempt& attempt) {
    const KpData& wallet = *game.saves.kpData;
    const GameData& unlocks = *game.saves.gameData;
    SawStock stock;
    // The fields end in Locked, yet a true value is passed on as unlocked, and one never set
    // counts as false. Four kinds are counted in the saved wallet, three in the attempt's powers.
    auto set = [&stock](SawKind kind, int count, const std::optional<bool>& unlocked) {
        stock.of(kind) = count;
        stock.unlock(kind, unlocked.value_or(false));
    };
    set(SawKind::normal, wallet.normalCount, unlocks.normalLocked);
    set(SawKind::fire, wallet.fireCount, unlocks.fireLocked);
    set(SawKind::hammer, wallet.hammerCount, unlocks.hammerLocked);
    set(SawKind::tapDown, wallet.tapDownCount, unlocks.tapdownLocked);
    set(SawKind::spike, attempt.powers.spike, unlocks.SpikeBallLocked);
    set(SawKind::bigSaw, attempt.powers.bigSaw, unlocks.BigSawLocked);
    set(SawKind::skip, attempt.powers.skip, unlocks.SkipLocked);
    return stock;
}

SawStock ArrowContext::stock() const {
    return stockedSaws(game, attempt);
}

int ArrowContext::spendStock(SawKind kind) {
    // Returns what is left, never below 0: 3 gives 2, and 0 stays 0.
    auto spend = [](int& count) { return count = std::max(count - 1, 0); };
    switch (kind) {
        case SawKind::normal: return spend(game.saves.kpData.edit().normalCount);
        case SawKind::fire: return spend(game.saves.kpData.edit().fireCount);
        case SawKind::hammer: return spend(game.saves.kpData.edit().hammerCount);
        case SawKind::tapDown: return spend(game.saves.kpData.edit().tapDownCount);
        default: return spend(attempt.powers.of(kind));
    }
}

LauncherList ArrowContext::selectedList() const {
    const auto selected = attempt.saws.selected();
    if (!selected) return attempt.saws.levelSawList();
    // A selected skip has nothing to launch, so it gets the list that builds no launcher.
    return selected == SawKind::skip ? LauncherList::none : LauncherList::selection;
}

void ArrowContext::rebuild(LauncherList list) {
    if (current) current->removeSelf();
    engine::Group* group = world();
    const SawQueue& saws = attempt.saws;
    const auto kind = saws.loadedKind(list);
    if (!group || !kind) return;
    std::optional<SawKind> listKind;
    const auto& from = saws.list(list);
    // The index of the next saw is the number already used: with 5 in all and 3 left it is 2, the
    // third entry. Outside the list, listKind stays empty.
    if (const int next = saws.totalSaw() - saws.attempts(); next >= 0 && next < static_cast<int>(from.size()))
        listKind = from[static_cast<std::size_t>(next)];
    const int level = setup.place.level;
    auto& launcher = group->insert(
        std::make_unique<Launcher>(game.runtime.display(), LauncherPlan{.record = setup.level.arrow,
                                                                        .kind = *kind,
                                                                        .added = saws.selected(),
                                                                        .listKind = listKind,
                                                                        .level = level,
                                                                        .tunnel = tunnelOf(level)}));
    current = launcher;
    // Aim::touch() turns touches away while this flag is set, so a new launcher starts with it
    // cleared.
    attempt.arrowActive = false;
    if (onBuilt) onBuilt(launcher);
}

// Aim::touch() also refuses a launcher whose saw picture is hidden, as fire() leaves it, so
// showing the picture lifts that bar.
void ArrowContext::showWeapon() {
    if (current) current->sawPicture().setVisible(true);
}

void ArrowContext::setLevelButtonsActive(bool active) {
    if (setup.hooks.setLevelButtonsActive) setup.hooks.setLevelButtonsActive(active);
}

void ArrowContext::trayChanged() {
    // An attempt that has ended gets no more tray events.
    if (!attempt.ended()) attempt.events().send(TrayChanged{});
}

}  // namespace gw
