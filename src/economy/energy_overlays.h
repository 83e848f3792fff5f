#pragma once
// The two overlays that sell a full energy refill for 7 gems: "Want More Energy?" (getEnergy),
// opened from the counter strip and by the boost screen's Play on an empty store, and "No Energy
// Left" (noEnergyLeft), which nothing in the game opens. Short of gems, either asks whether to
// visit the shop. Both close back to the screen below.
#include "engine/display/bitmap_text.h"
#include "engine/display/text.h"
#include "engine/scenes/scene.h"

#include <array>
#include <vector>

namespace gw {

class Economy;
class GuardedButton;

inline constexpr std::string_view getEnergyScene = "getEnergy";
inline constexpr std::string_view noEnergyLeftScene = "noEnergyLeft";

class GetEnergy final : public engine::Scene {
public:
    explicit GetEnergy(Economy& economy) : economy_(economy) {}

protected:
    void create(const engine::SceneEvent& e) override;

private:
    void buildStatusRow(engine::Group& group);
    void refresh();
    void showFull();
    void reload();

    Economy& economy_;
    engine::Ref<engine::BitmapText> number_;
    engine::Ref<engine::Text> time_;
    std::vector<engine::Ref<engine::DisplayObject>> row_, untilFull_;
    std::array<engine::Ref<engine::DisplayObject>, 2> plusOneOn_;  // "+1" and its box
    engine::Ref<GuardedButton> reload_;
    engine::TimerHandle refresh_;
    bool full_ = false;
};

class NoEnergyLeft final : public engine::Scene {
public:
    explicit NoEnergyLeft(Economy& economy) : economy_(economy) {}

protected:
    void create(const engine::SceneEvent& e) override;

private:
    void reload();
    void disableReload();
    void close();

    Economy& economy_;
    engine::Ref<GuardedButton> reload_;
};

}  // namespace gw
