/*
 * Builds the note for a locked tunnel and carries out its offers. Without a gem price it shows the
 * star condition and an OK button; with one it adds a gem counter, a rewarded video and a
 * purchase. The purchase goes through unlockNow(), which checks the rules, takes the gems, saves
 * the progress and then tells the map through onUnlocked. Video gems arrive through a reward
 * action held by the game, and the counter follows the wallet's events.
 */
#include "menus/unlock_popup.h"

#include "core/alerts.h"
#include "core/game.h"
#include "core/goals.h"
#include "core/popup_kit.h"
#include "core/toasts.h"
#include "economy/counter_strip.h"
#include "economy/layout.h"
#include "economy/video_offer.h"
#include "engine/scenes/scene_manager.h"
#include "menus/menus.h"
#include "menus/unlock_rules.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color ink = Color::rgb255(57, 53, 42);
constexpr Color red = Color::rgb255(190, 30, 20);

// Closing by the popup's own buttons lets the map rebuild its free-coins button again.
void close(Menus& menus, Group& popup) {
    menus.flagfreecoinBtn = false;
    menus.game.app.popupFlag = false;
    menus.game.popups.close(popup);
}

// Sells the tunnel. With too few gems it opens the shop instead and leaves this popup up, so the
// player can come back and try again.
void unlockNow(Menus& menus, const Ref<Group>& popup, int tunnel, const std::function<void()>& onUnlocked) {
    Game& game = menus.game;
    const int price = gemsToOpen(tunnel).value_or(0);
    if (game.wallet.gems() < price) {
        game.runtime.scenes().showOverlay(shopScreen,
                                          {.isModal = true, .params = ShopParams{Currency::gems, {}}});
        return;
    }
    // Works on a copy, which is stored only when both the rules and the wallet agree.
    LevelData progress = *game.saves.levelData;
    // The order matters: a refusal by buyTunnel() spends nothing, and a failed spend leaves the
    // stored progress untouched. With 45 gems, tunnel 3 costs 40, gets level 61 as its unlocked
    // level and leaves 5 gems.
    if (!buyTunnel(progress, tunnel, game.wallet.gems()) || !game.wallet.spend(Currency::gems, price)) return;
    game.saves.levelData.edit() = progress;
    // Closed before the congratulations open, since close() also clears popupFlag.
    if (popup) close(menus, *popup);
    popIn(showAlert(game, "Congratulations!",
                    {"You've Successfully Unlocked", fmt::format("Tunnel {} .", tunnel)}));
    if (onUnlocked) onUnlocked();
    if (tunnel == 3) {
        // Opening the third tunnel counts twice in the goal list.
        game.goals.unlockGoal(Goal::thirdTunnel);
        game.goals.unlockGoal(Goal::coins5000);
    }
}

// Starts the video only. The gems are paid later by the reward action that UnlockEpisodeScreen()
// registers.
void freeGems(Game& game) {
    if (!game.checkInternet()) {
        growIn(connectionErrorScreen(game));
    } else if (!game.ads.showRewardedVideo(VideoReward::tunnelGems)) {
        growIn(showAlert(game, "Note!", {"Unable to load video", "please try again later."}));
    }
}

}  // namespace

// tunnel must be 2 to 4, because starsToOpen() has no entry for tunnel 1. previousStars is only
// displayed; it decides nothing here.
Group& UnlockEpisodeScreen(Menus& menus, int tunnel, int previousStars, std::function<void()> onUnlocked) {
    Game& game = menus.game;
    const auto price = gemsToOpen(tunnel);
    Popup popup(game, "UnlockEpisodeScreen");
    popup.backdrop(0.9f);
    popup.panel("image/pause/back_bg.png", {240, 165}, {398, 173});
    popup.titlePlate({240, 85});
    popup.title("NOTE", 0.5f);
    // The buttons hold this reference and check it, so a press after the popup has gone does
    // nothing.
    const Ref<Group> group(popup.group());

    // With a price there is a headline above, so the star line moves down by 10.
    const float needY = price ? 150.f : 140.f;
    if (price) popup.text("To Unlock Tunnel", 20, ink, {240, 122});
    layRow(
        {&popup.text(fmt::format("Complete Previous Tunnel With {} Stars", starsToOpen(tunnel)), 12, ink, {}),
         &popup.picture("image/levelcomp/star.png", {}, Vec2{18, 17}),
         &popup.text(std::to_string(previousStars), 16, red, {})},
        {240, needY}, 6);

    if (!price) {
        popup.button({"OK", "image/quit/no.png", {240, 205}}, popup.guard(std::nullopt), [&menus, group] {
            if (group) close(menus, *group);
        });
    } else {
        popup.picture("image/episode/line.png", {240, 163}, Vec2{200, 6});
        layRow({&popup.text("OR Unlock By Using", 12, ink, {}),
                &popup.text(std::to_string(*price), 14, red, {}), &popup.text("Gems", 12, ink, {})},
               {240, 176}, 5);
        popup.picture("image/episode/Gems_bg.png", {430, 20}, Vec2{80, 26});
        auto& counter = group->add<BitmapText>(std::string(btnfont), std::to_string(game.wallet.gems()),
                                               TextAlign::Center);
        counter.setScale(0.6f);
        counter.setPosition({440, 20});
        // Keeps the figure right while the popup is open, whether gems come from the shop or a
        // video. The listener is bound to the counter's lifetime and ends with it.
        game.runtime.events().listen(
            [c = Ref<BitmapText>(counter)](const WalletChanged& w) {
                if (c) c->setText(std::to_string(w.gems));
            },
            counter.lifetime());
        popup.button({"", "image/episode/Free_Gems_bt.png", {175, 215}, {120, 46}}, popup.guard(1000ms),
                     [&game] { freeGems(game); });
        auto& unlock = popup.button(
            {"", "image/episode/Unlock_Now_bt.png", {305, 215}, {120, 46}}, popup.guard(1000ms),
            [&menus, group, tunnel, onUnlocked] { unlockNow(menus, group, tunnel, onUnlocked); });
        auto& figure = unlock.add<BitmapText>("font9", std::to_string(*price), TextAlign::Center);
        figure.setScale(0.5f);
        figure.setPosition({30, 0});
        // Bound to the game and not to the popup, and holding nothing of the popup, so a video
        // that ends after the popup has closed still pays.
        game.ads.setRewardAction(
            VideoReward::tunnelGems, [&menus] { onTunnelUnlockGemsRewards(menus); }, game.lifetime());
    }
    popup.button({"", "image/levelcomp/close.png", {425, 95}, {41, 40}}, popup.guard(std::nullopt),
                 [&menus, group] {
                     if (group) close(menus, *group);
                 });
    // The shop opened for want of gems shows over it.
    stayBeneathOverlays(game, popup.group());
    // The back key closes it without the buttons' bookkeeping.
    return popup.push();
}

// Doesn't touch the popup, so it works with or without one open.
void onTunnelUnlockGemsRewards(Menus& menus) {
    menus.game.wallet.addGems(tunnelVideoGems);
    showPostingAlert(menus.game, {fmt::format("You've earned {} Gems for Watching Video.", tunnelVideoGems)});
}

}  // namespace gw
