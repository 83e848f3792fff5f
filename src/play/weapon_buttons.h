#pragma once
// The four weapon-saw buttons of the bottom bar with their price and stock labels, the tray's tap
// area, and buying a weapon saw inside the level. A weapon saw is kept in the wallet's stock from
// one level to the next; a button selects its stock as the launcher's source, buys one unit first
// when the stock is empty, and hands the source back to the tray when tapped again.
#include "core/saves.h"
#include "core/wallet.h"
#include "play/hud_button.h"
#include "world/saw_kind.h"

#include <array>
#include <memory>

namespace gw {

class Level;

// A weapon saw's row: its stock in the wallet, its price inside a level and its button.
struct WeaponRow {
    SawKind kind;
    int KpData::*stock;
    std::optional<bool> GameData::*unlockFlag;
    int price;
    Currency unit;
    const char* picture;
    const char* noteTitle;
    const char* noteLine2;
};
const WeaponRow& weaponRow(SawKind weapon);

class WeaponButtons {
public:
    explicit WeaponButtons(Level& level);

    HudButton& button(SawKind weapon) const;
    const StockLabel* label(SawKind weapon) const;  // none while the weapon is locked
    bool locked(SawKind weapon) const;

    // What a release of the button does, and of the tray's tap area.
    void release(SawKind weapon);
    void releaseTray();

private:
    void follow();  // the labels and the selected button's size follow the stock and the source

    Level& level_;
    std::array<std::unique_ptr<HudButton>, 4> buttons_;
    std::array<std::unique_ptr<StockLabel>, 4> labels_;
    std::array<bool, 4> unlocked_{};
    engine::Ref<engine::Button> trayArea_;
};

}  // namespace gw
