#pragma once
// The shop: an overlay in which the player earns currency by watching rewarded videos, 75 coins
// a video on its Coins page and 1 gem a video on its Gems page, with the hourly free-coins button
// in its header. It opens over any scene on the page its opener names and closes by BACK, after
// which the opener's afterAlert runs.
#include "core/alerts.h"
#include "core/popup_kit.h"
#include "core/wallet.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/image.h"
#include "engine/scenes/scene.h"

#include <array>
#include <functional>
#include <string>

namespace gw {

class Economy;

inline constexpr int freeCoinsRewardWatchVideo = 75;
inline constexpr int freeGemsRewardWatchVideo = 1;

// Pays the shop's videos. The reward actions outlive the shop: a reward that arrives after it has
// closed still pays, and only the labels that are still there are drawn again.
void setShopRewards(Economy& economy);

class ShopScreen final : public engine::Scene {
public:
    explicit ShopScreen(Economy& economy) : economy_(economy) {}

    // BACK: closes the shop and then calls the opener's afterAlert. The level's back key uses it.
    void onBackSS();

protected:
    void create(const engine::SceneEvent& e) override;

private:
    struct Page {
        Currency item;
        engine::Ref<engine::Group> group;
        engine::Ref<engine::BitmapText> balance;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::BitmapText> normalLabel, selectedLabel;
        engine::Ref<engine::Image> highlight;
    };
    void buildPage(Page& page, engine::Group& parent);
    void buildTab(Page& page, engine::Group& parent, float y);
    void buildBack(engine::Group& parent);
    void select(Currency item);
    void tabTapped(Currency item);
    void redrawBalance(Page& page);
    Page& page(Currency item) { return pages_[item == Currency::coins ? 0 : 1]; }

    Economy& economy_;
    ShopParams params_;
    std::array<Page, 2> pages_{Page{Currency::coins, {}, {}, {}, {}, {}, {}},
                               Page{Currency::gems, {}, {}, {}, {}, {}, {}}};
    std::optional<Currency> lastTab_;
    std::shared_ptr<Guard> backGuard_;
};

}  // namespace gw
