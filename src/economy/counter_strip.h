#pragma once
// The counter strip: coins, gems and energy along the top edge of level selection and the boost
// screen, with the time to the next energy point under the energy box. Its labels follow the
// wallet. The coin and gem boxes open the shop; the energy boxes open the energy overlay, or the
// one free refill while the store is empty and the refill has not been taken. Every build runs
// the energy clock's catch-up.
//
// Built at 0 energy with the free refill still available, the strip also shows a hint that points
// at the energy box, and on the boost screen an invisible cover over Play that opens the free
// refill instead. Both go as soon as energy rises above 0, however it came.
#include "core/popup_kit.h"
#include "core/wallet.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

#include <string_view>

namespace gw {

class Economy;

inline constexpr std::string_view tuunelfont = "tuunel";  // counters and balances
inline constexpr std::string_view patua4red = "patua4red";

// Where the boost screen's Play usually stands, which the cover keeps to on every level.
inline constexpr engine::Vec2 playButtonCentre{235, 265};

class CounterStrip final : public engine::Group {
public:
    // `coverPlay`: the boost screen's, which lays the cover over Play when energy is out.
    CounterStrip(engine::DisplayContext& context, Economy& economy, bool coverPlay);

    engine::BitmapText* cointext = nullptr;
    engine::BitmapText* gemstext = nullptr;
    engine::BitmapText* energytext = nullptr;
    engine::Text* remainingTime = nullptr;      // "+1 in 11:29", written by the energy clock
    GuardedButton* energyBoxButton = nullptr;   // 3 to 9 points
    engine::Image* energyBoxButton1 = nullptr;  // full: takes no tap
    GuardedButton* energyBoxButton2 = nullptr;  // 2 or less
    GuardedButton* addenergyBoxButton = nullptr;
    engine::Image* addenergyBoxButton1 = nullptr;
    engine::Ref<GuardedButton> playUp;  // the cover over Play, while energy is out
    engine::Ref<engine::Group> outOfEnergyHint;

    // The labels and the energy box as the wallet stands now.
    void redraw();
    // The energy boxes' act, also the cover's.
    void energyTap();

private:
    void addCurrencyBox(Currency item, float x);
    void addEnergyBoxes();
    void addHint();
    void dropOutOfEnergyMarks();

    Economy& economy_;
};

// Builds the strip into `parent`, on top.
CounterStrip& energyDisplay(Economy& economy, engine::Group& parent, bool coverPlay = false);

// "Free Energy Reload": the one free refill, built transparent on the popup stack as
// "getFreeEnergy". OK (and the back key) fills the store and shows "Energy Refilled".
engine::Group& freeRefillPopup(Economy& economy);

}  // namespace gw
