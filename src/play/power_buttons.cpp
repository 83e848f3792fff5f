/*
 * Turns the powers chosen before the level into this attempt's counts, then builds the power
 * buttons and handles their taps. The constructor's order matters: counts are filled and unlock
 * flags raised first, because a button takes its picture, its lock and its first label from them
 * when built. Later, TrayChanged refreshes labels and sizes. A tap passes the play-state checks,
 * then the lock, the second-tap test, a purchase if the count is 0, and last the skip or the
 * selection.
 */
#include "play/power_buttons.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/physics/physics_world.h"
#include "launcher/arrow.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "play/level_results.h"
#include "play/level_skip.h"
#include "play/saw_source.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {

struct PowerRow {
    Power power;
    std::optional<SawKind> kind;  // none for the trajectory, which is never fired
    // True means the power is unlocked, whatever the field's name suggests; empty means the save
    // holds no such flag yet.
    std::optional<bool> GameData::*unlockFlag;
    int unlockedFrom;
    const char* picture;
    float x;
};
// Rows are found through index(), so they must stand in the order of the Power values. The
// buttons, labels, prices and locks use the same slots.
constexpr std::array<PowerRow, 4> rows{{
    {Power::trajectory, std::nullopt, &GameData::TrajectoryLocked, 4, "image/power/Full-Trajectory.png", 46},
    {Power::spike, SawKind::spike, &GameData::SpikeBallLocked, 8, "image/power/fish.png", 92},
    {Power::bigSaw, SawKind::bigSaw, &GameData::BigSawLocked, 12, "image/power/big-saw.png", 138},
    {Power::skip, SawKind::skip, &GameData::SkipLocked, 22, "image/power/skip.png", 184},
}};
// The order in which the level start raises the power unlock flags.
constexpr std::array unlockOrder{Power::bigSaw, Power::spike, Power::trajectory, Power::skip};

constexpr float buttonY = 302;
constexpr engine::Vec2 unlockedSize{36, 45};
constexpr engine::Vec2 lockedSize{33, 34};
constexpr const char* lockedPicture = "image/boosts/power-bg-locked-in.png";
constexpr float selectedScale = 1.2f;
constexpr engine::Millis buttonRest = 1000ms;
constexpr int unpricedDefault = 1000;  // a power missing from the price table
constexpr int musicChannel = 2;

// Power values are taken to start at 1, so value 1 gives slot 0 and value 4 gives slot 3.
std::size_t index(Power p) {
    return static_cast<std::size_t>(p) - 1;
}

}  // namespace

PowerButtons::PowerButtons(Level& level) : level_(level) {
    intake();
    raiseUnlockFlags();
    for (const PowerRow& row : rows) build(row.power);
    Attempt& attempt = level.attempt();
    // The listener captures `this` and is registered with the attempt's lifetime, so this object
    // must last as long as the attempt can send TrayChanged.
    attempt.events().listen([this](const TrayChanged&) { follow(); }, attempt.lifetime());
}

void PowerButtons::intake() {
    if (level_.place.trial) return;  // a trial is played with no powers
    Game& game = level_.game;
    PowerCounts& counts = level_.attempt().powers;
    for (const ChosenPower& chosen : game.powers.selectPower) {
        const auto& price = game.powers.price(chosen.power);
        // The count comes from the price entry's qty; a chosen power without an entry starts at 0.
        const int qty = price ? price->qty : 0;
        // The trajectory has no SawKind, so it must leave the loop here: dereferencing its empty
        // `kind` below would be undefined behaviour.
        if (chosen.power == Power::trajectory) {
            counts.trajectory = qty;
            continue;
        }
        counts.of(*rows[index(chosen.power)].kind) = qty;  // chosen twice gives the same count
        if (chosen.power == Power::spike || chosen.power == Power::bigSaw)
            openFreePower(level_, chosen.power);
    }
}

void PowerButtons::raiseUnlockFlags() {
    if (level_.place.trial) return;
    GameData& flags = level_.game.saves.gameData.edit();
    for (Power p : unlockOrder) {
        const PowerRow& row = rows[index(p)];
        auto& flag = flags.*row.unlockFlag;
        // A flag the file lacks is created locked and waits for the next start.
        if (!flag) {
            flag = false;
        } else if (!*flag && level_.place.level >= row.unlockedFrom) {
            // Reaching level 12 raises the trajectory, spike and big saw flags if they are present
            // and false; skip waits for level 22. Nothing here lowers a flag, so replaying an
            // earlier level keeps the power unlocked.
            flag = true;
        }
    }
}

void PowerButtons::build(Power p) {
    Level& level = level_;
    Attempt& attempt = level.attempt();
    const PowerRow& row = rows[index(p)];
    const auto& offered = level.game.powers.price(p);
    // A power missing from the table gets a price of 1000. That is above 0, so the lock test below
    // then depends on its flag alone.
    PowerPrice price = offered.value_or(PowerPrice{.price = unpricedDefault});
    // `price` only decides whether the power is offered here; `inPrice` and `inUnit` are what one
    // unit costs during play. An `inPrice` of 0 or less becomes 1000 coins, even if the unit was
    // gems.
    if (price.inPrice <= 0) price.inPrice = unpricedDefault, price.inUnit = Currency::coins;
    prices_[index(p)] = price;

    const bool flagUp = ((*level.game.saves.gameData).*row.unlockFlag).value_or(false);
    // A power the level does not offer stays locked whatever its flag says.
    unlocked_[index(p)] = flagUp && price.price > 0;
    const engine::Vec2 centre{row.x, buttonY};
    auto& button = buttons_[index(p)];
    button = std::make_unique<HudButton>(
        attempt, level.hud(),
        HudButtonLook{.picture = unlocked_[index(p)] ? row.picture : lockedPicture,
                      .centre = centre,
                      .size = unlocked_[index(p)] ? unlockedSize : lockedSize},
        [this, p] { release(p); });
    if (unlocked_[index(p)]) {
        auto& label = labels_[index(p)];
        label = std::make_unique<StockLabel>(level.hud(), centre, price.inUnit);
        label->show(row.kind ? attempt.powers.of(*row.kind) : attempt.powers.trajectory, price.inPrice);
        // The last level cannot be skipped.
        if (p == Power::skip && level.place.level == totalLevel) {
            button->button()->setAlpha(0.5f);
            label->setAlpha(0.5f);
            button->setActive(false);
        }
        if (p == Power::trajectory) label->setVisible(false);
    }
    // Outside the unlocked branch, so a locked trajectory button is hidden too. It is still built,
    // because button() dereferences the slot.
    if (p == Power::trajectory) button->button()->setVisible(false);
}

HudButton& PowerButtons::button(Power p) const {
    return *buttons_.at(index(p));
}

const StockLabel* PowerButtons::label(Power p) const {
    return labels_.at(index(p)).get();
}

bool PowerButtons::locked(Power p) const {
    return !unlocked_.at(index(p));
}

void PowerButtons::follow() {
    const Attempt& attempt = level_.attempt();
    for (const PowerRow& row : rows) {
        // The trajectory has no kind to look up a stock count or to compare with the source, so it
        // stays as built.
        if (!row.kind) continue;
        const std::size_t i = index(row.power);
        if (labels_[i]) labels_[i]->show(attempt.powers.of(*row.kind), prices_[i].inPrice);
        if (!unlocked_[i]) continue;
        if (auto* b = buttons_[i]->button())
            b->setScale(attempt.saws.selected() == row.kind ? selectedScale : 1);
    }
}

void PowerButtons::release(Power p) {
    Attempt& attempt = level_.attempt();
    Game& game = level_.game;
    const std::size_t i = index(p);
    const PowerRow& row = rows[i];
    HudButton& b = *buttons_[i];
    if (level_.place.trial) return;
    if (!b.isActive() || !row.kind || attempt.saws.rescueAttempts() == 0 || attempt.gameOverFlag ||
        attempt.levelCompleteFlag || attempt.retryAnimStarted)
        return;
    b.rest(buttonRest);
    // Lifts the hold that RescueTray::giveSawsOnRescue puts on the out-of-shots decision. A tap on
    // a locked power lifts it as well.
    attempt.doNotCall = false;
    attempt.playSound(Sound::powerTapSound);

    if (!unlocked_[i]) {
        game.audio.pause(musicChannel);
        game.runtime.physics().pause();
        attempt.pauseFlag = true;
        popIn(showAlert(game, "Oops", {"Please Beat Additional Levels", " To Unlock Weapon."},
                        AlertKind::resumePlay));
        return;
    }
    const SawKind kind = *row.kind;
    // A second tap returns the source to the tray. During a rescue with no level saw left the tray
    // has nothing to give, so the tap falls through and the power is selected again.
    if (attempt.saws.selected() == kind && (!attempt.rescueScreen || attempt.saws.sawRemove() > 0)) {
        level_.arrow().hideCurrent();
        selectTray(level_);
        return;
    }
    // A reference into the attempt's counts, so the increment after a purchase is what follow()
    // later shows. Starting from 0, one purchase makes it 1, and selectStock receives that 1.
    int& count = attempt.powers.of(kind);
    if (count <= 0) {
        // The sum is added to the refund total of the same unit only once the spend has succeeded.
        // Two purchases at 1000 coins add 2000 to BackCoins and leave BackGems alone.
        const PowerPrice& price = prices_[i];
        // A short balance buys nothing and says nothing.
        if (!game.wallet.spend(price.inUnit, price.inPrice)) return;
        (price.inUnit == Currency::coins ? game.refunds.BackCoins : game.refunds.BackGems) += price.inPrice;
        ++count;
        level_.buttons().stopPulse();
        // A power bought here and loaded at once counts for the power-use goal.
        if (kind != SawKind::skip && attempt.sawLoaded) attempt.goalUnlockFlag = true;
    }
    // Skip never reaches selectStock: the sweep starts at once instead of a launcher being loaded.
    // The count is not lowered here.
    if (kind == SawKind::skip) {
        startSkip(level_);
        return;
    }
    selectStock(level_, kind, count);
}

}  // namespace gw
