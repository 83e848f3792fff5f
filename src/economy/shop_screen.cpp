/*
 * Builds the shop with both pages laid over each other in the same place; choosing a tab only
 * changes which one is visible. A press on a page's video button runs through offerVideo to the
 * ads, whose reward action later adds to the wallet, and the WalletChanged listener then redraws
 * the balances. The screen keeps Refs to the parts it changes and checks them before use. Opening
 * parameters are read once in create, and their afterAlert is called only after the overlay has
 * been hidden.
 */
#include "economy/shop_screen.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/outlined_text.h"
#include "core/popup_kit.h"
#include "core/toasts.h"
#include "economy/counter_strip.h"
#include "economy/economy.h"
#include "economy/hourly_bonus_button.h"
#include "economy/video_offer.h"
#include "engine/base/format.h"
#include "engine/display/sprite.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr float pageX = 280;  // the middle of what the tab column leaves free
constexpr Vec2 videoButtonSize{122.7f, 44.8f};
// The right end of the balance text at mid-height; the text grows leftwards from here and pushes
// the icon ahead of it.
constexpr Vec2 balanceAt{466, 22};
constexpr Color labelOutline = Color::rgb255(20, 70, 10);

// The last value picks offerVideo's grow-in for the note instead of the fade.
const VideoMissingNote noVideo{"Note!", {"Unable to load video", "please try again later."}, true};

bool isCoins(Currency item) {
    return item == Currency::coins;
}

}  // namespace

void setShopRewards(Economy& economy) {
    Game& game = economy.game;
    // The action captures the game and not the screen, and is tied to the game's lifetime, so it
    // needs nothing that goes away when the shop closes.
    game.ads.setRewardAction(
        VideoReward::shopCoins,
        [&game] {
            game.wallet.addCoins(freeCoinsRewardWatchVideo);
            showPostingAlert(game, {earnedText(freeCoinsRewardWatchVideo, "Coins")});
        },
        game.lifetime());
    game.ads.setRewardAction(
        VideoReward::shopGems,
        [&game] {
            game.wallet.addGems(freeGemsRewardWatchVideo);
            showPostingAlert(game, {earnedText(freeGemsRewardWatchVideo, "Gem")});
        },
        game.lifetime());
}

void ShopScreen::create(const SceneEvent& e) {
    Game& game = economy_.game;
    // Shown without ShopParams, the shop keeps the default page and whatever afterAlert the
    // defaults hold.
    if (const auto* params = e.paramsAs<ShopParams>()) params_ = *params;
    setShopRewards(economy_);

    Group& view = this->view();
    // Wider than the 480 points of the artwork: centred on 240, it runs from -10 to 490.
    auto& backdrop = view.add<Rectangle>(500.f, 320.f);
    backdrop.setPosition({240, 160});
    backdrop.setFillColor(kBlack);
    backdrop.setAlpha(0.9f);
    swallowInput(backdrop);
    view.add<Image>("image/shopScreen/main-bg.png", Vec2{480, 320}).setPosition({240, 160});
    view.add<Image>("image/shopScreen/header.png", Vec2{480, 44}).setPosition({240, 22});
    view.add<Image>("image/shopScreen/Button-tab.png", Vec2{80, 276}).setPosition({40, 182});

    // The pages and tabs have to exist before select, which shows and hides their parts. Until it
    // runs, both pages and both looks of each tab are visible at once.
    for (Page& p : pages_) buildPage(p, view);
    buildTab(page(Currency::coins), view, 110);
    buildTab(page(Currency::gems), view, 200);
    select(params_.item);
    buildBack(view);
    // The bonus may call back after the shop has closed (a claim's delay, a video's reward).
    freeCoinsButton(economy_, view, {120, 20}, BonusContext::shop, [this, life = lifetime().watch()] {
        if (!life.expired()) redrawBalance(page(Currency::coins));
    });
    // The balances follow every change of the wallet while the shop is open.
    game.runtime.events().listen(
        [this](const WalletChanged&) {
            // The callback uses this, so the listener is tied to the screen's own lifetime and not
            // to the game's.
            for (Page& p : pages_) redrawBalance(p);
        },
        lifetime());
}

void ShopScreen::buildPage(Page& p, Group& parent) {
    Game& game = economy_.game;
    const bool coins = isCoins(p.item);
    // Everything on the page goes into one group, so that select can hide the page as a whole.
    auto& group = parent.add<Group>();
    p.group = group;
    auto& icon =
        group.add<Image>(coins ? "image/shopScreen/Gold_6.png" : "image/shopScreen/Gems_6.png", Vec2{24, 24});
    p.icon = icon;
    // Must follow the two assignments above: without a group redrawBalance returns at once, and
    // without the icon it could not place it beside the number.
    redrawBalance(p);

    group.add<Image>(coins ? "image/shopScreen/Gold_6.png" : "image/shopScreen/Gems_6.png", Vec2{96, 96})
        .setPosition({pageX, 140});
    const VideoReward code = coins ? VideoReward::shopCoins : VideoReward::shopGems;
    // The press plays first; the offer follows when it has ended.
    auto self = std::make_shared<Ref<GuardedButton>>();
    // The handler needs the very button that this call is still building, so it reaches it through
    // the shared self, which is filled in right after the call.
    auto& button = group.add<GuardedButton>(
        ButtonLook{.label = {},
                   .picture = "image/rescue/Get_Exra.png",
                   .centre = {pageX, 226},
                   .size = videoButtonSize},
        Guard::make(game.runtime.scheduler(), 1500ms), [&game, code, self] {
            // Called at the press, some 300 ms before offerVideo reads the connection flag.
            game.checkInternet();
            game.playSound(Sound::tapSound);
            GuardedButton* pressed = self->get();
            if (!pressed) return;
            pressed->transition({.xScale = 1.1f, .yScale = 1.1f, .time = 100ms});
            // The button has grown by 100 ms, holds until 200 and is back to its size at 300,
            // which is when the offer opens.
            pressed->transition({.xScale = 1, .yScale = 1, .time = 100ms, .delay = 200ms})
                .then([&game, code] { offerVideo(game, code, noVideo); });
        });
    *self = button;

    const std::string label = coins ? "+" + std::to_string(freeCoinsRewardWatchVideo) + " Free Coins"
                                    : "+" + std::to_string(freeGemsRewardWatchVideo) + " Free Gem";
    // The button was given an empty label; this outlined text, such as "+75 Free Coins", stands in
    // its place.
    newText(button, label, fontName, 11, kWhite, 1, labelOutline);
    addShine(button, videoButtonSize);
    pulse(button);
    // One pulse lasts 4 x 300 = 1200 ms, so a period of 2500 ms leaves the button at rest for 1300
    // ms and no two pulses overlap.
    button.every(2500ms, [b = Ref<GuardedButton>(button)] {
        if (b) pulse(*b);
    });
}

// Stacks both looks of a tab around the height y: the highlight and the selected label for the
// open page, the normal label for the other. All are built visible, and select sorts them out
// afterwards.
void ShopScreen::buildTab(Page& p, Group& parent, float y) {
    const bool coins = isCoins(p.item);
    auto& highlight = parent.add<Image>(
        coins ? "image/shopScreen/active-button1.png" : "image/shopScreen/active-button2.png", Vec2{70, 70});
    highlight.setPosition({40, y});
    p.highlight = highlight;
    parent.add<Image>(coins ? "image/shopScreen/coin.png" : "image/shopScreen/Gems.png", Vec2{30, 30})
        .setPosition({40, y - 10});
    const std::string name = coins ? "Coins" : "Gems";
    auto& normal = parent.add<BitmapText>(std::string(btnfont), name, TextAlign::Center);
    // Both looks of the label stay inside the gold rim of the tab's highlight.
    constexpr float labelRoom = 46;
    normal.setScale(fitScale(normal.width(), 0.7f, labelRoom));
    normal.setPosition({40, y + 18});
    auto& selected = parent.add<BitmapText>("inAppPriceFont", name, TextAlign::Center);
    selected.setScale(fitScale(selected.width(), 0.5f, labelRoom));
    selected.setPosition({40, y + 18});
    p.normalLabel = normal;
    p.selectedLabel = selected;

    auto& area = parent.add<Rectangle>(70.f, 70.f);
    area.setPosition({40, y});
    area.setAlpha(0);
    // The area is invisible at alpha 0, so it has to be told to take taps all the same.
    area.setHitTestableWhenTransparent(true);
    // Taps count only from half a second after the shop opened.
    area.after(500ms, [this, a = Ref<Rectangle>(area), item = p.item] {
        if (!a) return;
        a->onTap = [this, item](const TapEvent&) {
            tabTapped(item);
            return true;
        };
    });
}

void ShopScreen::buildBack(Group& parent) {
    Game& game = economy_.game;
    // Kept as a member because the button and the wider area below both draw on this one guard.
    backGuard_ = Guard::make(game.runtime.scheduler(), 1000ms);
    auto& back = parent.add<GuardedButton>(ButtonLook{.label = "BACK",
                                                      .picture = "image/shopScreen/back-button.png",
                                                      .centre = {36, 20},
                                                      .size = {68, 30},
                                                      .labelScale = 0.5f},
                                           backGuard_, [this] { onBackSS(); });
    back.setPosition({36, 20});
    // Reaches 4 points past the 68 by 30 button on every side, which makes BACK easier to hit.
    auto& area = parent.add<Rectangle>(76.f, 38.f);
    area.setPosition({36, 20});
    area.setAlpha(0);
    area.after(500ms, [this, a = Ref<Rectangle>(area)] {
        if (!a) return;
        a->setHitTestableWhenTransparent(true);
        a->onTap = [this](const TapEvent&) {
            // A plain rectangle has no guard of its own, so the handler takes the button's: a
            // press on one counts for the other, and the shop is not closed twice in quick
            // succession.
            if (backGuard_->take()) onBackSS();
            return true;
        };
    });
}

void ShopScreen::onBackSS() {
    Game& game = economy_.game;
    game.playSound(Sound::tapSound);
    game.app.popupFlag = false;
    // Copied out before the overlay is hidden, since hiding may destroy this screen and params_
    // with it. Nothing after hideOverlay may touch a member.
    const auto afterAlert = params_.afterAlert;
    scenes().hideOverlay();
    if (afterAlert) afterAlert();
}

void ShopScreen::tabTapped(Currency item) {
    // lastTab_ is empty until the first tap, so that tap sounds even on the page already open.
    // Further taps on the same tab are silent but still go through select.
    if (lastTab_ != item) economy_.game.playSound(Sound::episodeTapSound);
    lastTab_ = item;
    select(item);
}

void ShopScreen::select(Currency item) {
    // Logged on every call: for the page shown at opening as well as for repeated taps on one tab.
    economy_.game.services.analytics.logEvent(
        "Shop Tab", {{"N1_Tab_Open", item == Currency::coins ? "Coins Tab" : "Gems Tab"}});
    for (Page& p : pages_) {
        const bool shown = p.item == item;
        if (p.group) p.group->setVisible(shown);
        if (p.normalLabel) p.normalLabel->setVisible(!shown);
        if (p.selectedLabel) p.selectedLabel->setVisible(shown);
        if (p.highlight) p.highlight->setVisible(shown);
    }
}

void ShopScreen::redrawBalance(Page& p) {
    if (!p.group) return;
    // The old label is removed and a new one built, so the old one has to go first or two numbers
    // would overlap.
    if (p.balance) p.balance->removeSelf();
    const Wallet& wallet = economy_.game.wallet;
    auto& label = p.group->add<BitmapText>(std::string(tuunelfont), formatNumber(wallet.balance(p.item)),
                                           TextAlign::Right);
    label.setScale(0.7f);
    label.setAnchor({1, 0.5f});
    label.setPosition(balanceAt);
    p.balance = label;
    // Keeps the icon 4 points clear of the number's left end. A label 100 wide before scaling
    // covers 70 points, from 396 to 466; the icon's middle goes to 466 - 70 - 16 = 380, and its 24
    // points end at 392.
    if (p.icon) p.icon->setPosition({balanceAt.x - label.width() * 0.7f - 16, balanceAt.y});
}

}  // namespace gw
