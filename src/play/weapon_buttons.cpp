/*
 * Builds the weapon saw buttons and the tap area over the tray, and turns taps into a change of
 * the launcher's source. Unlike the powers, whose counts belong to the attempt, weapon stock is
 * read from and bought into the saved wallet. Both ways of selecting go through selectStock or
 * selectTray, whose TrayChanged brings follow() round to redraw labels and sizes; WalletChanged
 * does the same when the balance or stock moves.
 */
#include "play/weapon_buttons.h"

#include "core/alerts.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/physics/physics_world.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "play/saw_source.h"
#include "world/attempt.h"

namespace gw {

using namespace std::chrono_literals;

namespace {

// The order must match the saw codes: the constructor fills slots by position, while release() and
// the lookups find them through rowIndex(). Out of step, a tap would act on another weapon's
// button and price.
constexpr std::array<WeaponRow, 4> rows{{
    {SawKind::normal, &KpData::normalCount, &GameData::normalLocked, 500, Currency::coins,
     "image/power/normal.png", "Oops...", "To Unlock Weapon."},
    {SawKind::fire, &KpData::fireCount, &GameData::fireLocked, 650, Currency::coins, "image/power/fire.png",
     "Oops", " To Unlock Weapon."},
    {SawKind::hammer, &KpData::hammerCount, &GameData::hammerLocked, 3, Currency::gems,
     "image/power/hammer.png", "Oops", " To Unlock Weapon."},
    {SawKind::tapDown, &KpData::tapDownCount, &GameData::tapdownLocked, 700, Currency::coins,
     "image/power/tap.png", "Oops", " To Unlock Weapon."},
}};

constexpr const char* lockedPicture = "image/boosts/power-bg-locked-in.png";
constexpr float firstButtonX = 250;
constexpr float buttonStep = 45;
constexpr float buttonY = 305;
constexpr engine::Vec2 buttonSize{33, 34};
constexpr float selectedScale = 1.2f;
constexpr engine::Millis buttonRest = 1000ms;

// The tray's tap area: over the whole tray, 25 points a saw from x 10.
constexpr float trayLeft = 10;
constexpr float trayY = 55;
constexpr float trayCell = 25;

// Code 1 maps to slot 0 and code 4 to slot 3. A kind with a code outside that range makes the
// .at() lookups throw std::out_of_range.
std::size_t rowIndex(SawKind weapon) {
    return static_cast<std::size_t>(sawCodeOf(weapon) - 1);
}

}  // namespace

const WeaponRow& weaponRow(SawKind weapon) {
    return rows.at(rowIndex(weapon));
}

WeaponButtons::WeaponButtons(Level& level) : level_(level) {
    Attempt& attempt = level.attempt();
    const GameData& flags = *level.game.saves.gameData;
    const KpData& wallet = *level.game.saves.kpData;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const WeaponRow& row = rows[k];
        // True in the save means unlocked, despite the field's name; a missing flag counts as
        // locked. The value is read once, so a flag raised later does not change this button.
        unlocked_[k] = (flags.*row.unlockFlag).value_or(false);
        // The centres fall at x 250, 295, 340 and 385.
        const engine::Vec2 centre{firstButtonX + buttonStep * static_cast<float>(k), buttonY};
        buttons_[k] = std::make_unique<HudButton>(
            attempt, level.hud(),
            HudButtonLook{
                .picture = unlocked_[k] ? row.picture : lockedPicture, .centre = centre, .size = buttonSize},
            [this, kind = row.kind] { release(kind); });
        // A locked weapon's label slot stays null; label() passes that null on and follow() tests
        // for it.
        if (!unlocked_[k]) continue;
        labels_[k] = std::make_unique<StockLabel>(level.hud(), centre, row.unit);
        labels_[k]->show(wallet.*row.stock, row.price);
    }

    // Four saws give a width of 100, so the centre lies at x 60 and the area spans 10 to 110. The
    // width is set once, from the total at level start.
    const float width = trayCell * static_cast<float>(attempt.saws.totalSaw());
    engine::ButtonStyle style;
    style.defaultFile = style.overFile = "image/power/normal.png";
    style.size = {width, 34};
    style.onRelease = [this](const engine::ButtonEvent&) { releaseTray(); };
    auto& area = level.hud().add<engine::Button>(std::move(style));
    area.setPosition({trayLeft + width / 2, trayY});
    // All but transparent, since the area is there to take taps and its picture is not meant to be
    // seen.
    area.setAlpha(0.01f);
    trayArea_ = area;

    attempt.events().listen([this](const TrayChanged&) { follow(); }, attempt.lifetime());
    level.game.runtime.events().listen([this](const WalletChanged&) { follow(); }, attempt.lifetime());
}

HudButton& WeaponButtons::button(SawKind weapon) const {
    return *buttons_.at(rowIndex(weapon));
}

const StockLabel* WeaponButtons::label(SawKind weapon) const {
    return labels_.at(rowIndex(weapon)).get();
}

bool WeaponButtons::locked(SawKind weapon) const {
    return !unlocked_.at(rowIndex(weapon));
}

void WeaponButtons::follow() {
    const Attempt& attempt = level_.attempt();
    const KpData& wallet = *level_.game.saves.kpData;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (labels_[k]) labels_[k]->show(wallet.*rows[k].stock, rows[k].price);
        if (auto* b = buttons_[k]->button())
            b->setScale(attempt.saws.selected() == rows[k].kind ? selectedScale : 1);
    }
}

void WeaponButtons::release(SawKind weapon) {
    Attempt& attempt = level_.attempt();
    Game& game = level_.game;
    const std::size_t k = rowIndex(weapon);
    const WeaponRow& row = rows[k];
    HudButton& b = *buttons_[k];
    if (level_.place.trial) return;  // a trial uses no stock and buys none
    if (!b.isActive() || attempt.saws.rescueAttempts() == 0 || attempt.gameOverFlag ||
        attempt.levelCompleteFlag || attempt.retryAnimStarted)
        return;
    b.rest(buttonRest);
    attempt.playSound(Sound::powerTapSound);

    // Handled before the stock is looked at, so a locked weapon can be neither selected nor
    // bought, even if the wallet holds some.
    if (!unlocked_[k]) {
        game.runtime.physics().pause();
        attempt.pauseFlag = true;
        popIn(showAlert(game, row.noteTitle, {"Please Beat Additional Levels", row.noteLine2},
                        AlertKind::resumePlay));
        return;
    }
    // Tapped again: back to the tray, except when a rescue left no level saw in play, where the
    // weapon stays the source.
    if (attempt.saws.selected() == weapon && (!attempt.rescueScreen || attempt.saws.sawRemove() > 0)) {
        selectTray(level_);
        return;
    }
    const int stock = (*game.saves.kpData).*row.stock;
    // The whole stock is offered to the queue, and nothing is taken from the wallet here.
    if (stock > 0) {
        selectStock(level_, weapon, stock);
        return;
    }
    // A short balance buys nothing and says nothing.
    if (!game.wallet.spend(row.unit, row.price)) return;
    level_.buttons().stopPulse();
    // The bought unit is stored before selectStock, because the TrayChanged sent there makes
    // follow() read the label's figure from the wallet.
    ++(game.saves.kpData.edit().*row.stock);
    selectStock(level_, weapon, 1);
}

void WeaponButtons::releaseTray() {
    Attempt& attempt = level_.attempt();
    // The same rescue rule as for a second tap on a weapon: with no level saw left, the tray
    // cannot become the source.
    if (attempt.rescueScreen && attempt.saws.sawRemove() <= 0) return;
    // The sound needs a loaded saw and attempts left, but the source goes back to the tray either
    // way.
    if (attempt.sawLoaded && attempt.saws.attempts() != 0) attempt.playSound(Sound::powerTapSound);
    selectTray(level_);
}

}  // namespace gw
