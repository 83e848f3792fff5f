/*
 * Two overlays trade gems for a full energy store, both on the same frame and both through
 * EnergyClock::refillForGems. A refill that goes through hides the overlay and pops in the
 * refilled notice; a refused one pops in the not-enough-gems alert over it. GetEnergy also polls
 * the wallet every 100 ms until the store is full, then strips its countdown and greys out its
 * button, while NoEnergyLeft compares the energy with the cap once, at the end of its build.
 */
#include "economy/energy_overlays.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/counter_strip.h"
#include "economy/economy.h"
#include "economy/ink.h"
#include "economy/layout.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Vec2 reloadSize{149, 46};

// How the last energy or shop overlay ended, for the boost screen.
constexpr int energyOverlayClosed = 3;

BitmapText& numberOn(Group& parent, std::string text, float scale) {
    auto& number = parent.add<BitmapText>(std::string(patua4red), std::move(text), TextAlign::Center);
    number.setScale(scale);
    return number;
}

// The reload button greyed out, under a cover that takes every touch meant for it.
void disable(GuardedButton& button, Vec2 coverSize) {
    button.setEnabled(false);
    button.setAlpha(0.5f);
    auto* parent = button.parent();
    if (!parent) return;
    // Added to the parent after the button, so the cover lies above it. At alpha 0 it draws
    // nothing, hence the explicit hit-testing below. A button without a parent is still greyed and
    // disabled, but gets no cover.
    auto& cover = parent->add<Rectangle>(coverSize.x, coverSize.y);
    cover.setPosition(button.position());
    cover.setAlpha(0);
    cover.setHitTestableWhenTransparent(true);
    swallowInput(cover);
}

// The backdrop, the panel and the titled plate that both overlays stand on.
void refillFrame(Popup& popup, std::string title, float scale) {
    popup.backdrop(0.9f);
    popup.panel("image/levelcomp/backBg.png", {240, 168}, {340, 262});
    popup.titlePlate({240, 46});
    popup.title(std::move(title), scale);
}

}  // namespace

void GetEnergy::create(const SceneEvent&) {
    Game& game = economy_.game;
    Popup popup(game, std::string(getEnergyScene), view());
    refillFrame(popup, "Want More Energy?", 0.4f);
    popup.picture("image/energy/bottle.png", {240, 112}, Vec2{90, 96});
    buildStatusRow(popup.group());

    popup.picture("image/energy/back.png", {240, 216}, Vec2{250, 32});
    auto& offer = popup.text("Reload To Max For ", 14, ink::grey, {0, 0});
    auto& price = numberOn(popup.group(), std::to_string(gemsPerRefill), 0.7f);
    auto& gem = popup.picture("image/energy/gems.png", {0, 0}, Vec2{21, 20});
    layRow({&offer, &price, &gem}, {240, 216}, 3);

    // Has to be set before the refresh() below: on a full store that call goes straight on to
    // showFull(), which greys out the button reload_ holds.
    reload_ = popup.button({"Reload Energy", "image/energy/relode-energy.png", {240, 258}, reloadSize},
                           popup.guard(1500ms), [this] { reload(); });
    popup.button({"", "image/levelcomp/close.png", {398, 56}, {41, 40}}, popup.guard(std::nullopt), [this] {
        economy_.game.app.retryTouch1 = energyOverlayClosed;
        scenes().hideOverlay();
    });
    popup.show();
    refresh();
    // The refresh() above may already have found the store full; a timer started then would have
    // nothing left to wait for.
    if (!full_) refresh_ = view().every(100ms, [this] { refresh(); });
}

void GetEnergy::buildStatusRow(Group& group) {
    const TextStyle style{std::string(fontName), 14, TextAlign::Center};
    auto text = [&group, &style](std::string words) -> Text& {
        auto& t = group.add<Text>(std::move(words), style);
        t.setFillColor(ink::grey);
        return t;
    };
    auto& got = text("You've Got ");
    auto& box = group.add<Image>("image/energy/bacsk.png", Vec2{36, 26});
    auto& icon = group.add<Image>("image/energy/energy.png", Vec2{20, 22});
    auto& get = text("Get");
    auto& box2 = group.add<Image>("image/energy/bacsk.png", Vec2{36, 26});
    auto& in = text("in");
    auto& time = group.add<Text>("", TextStyle{std::string(fontName), 20, TextAlign::Center});
    time.setScale(0.8f);
    time.setFillColor(ink::grey);
    number_ = numberOn(group, "0", 0.8f);
    auto& plusOne = numberOn(group, "+1", 0.8f);
    time_ = time;
    // The box behind the energy number has to stay at index 1, where refresh() and showFull() look
    // it up. The two numbers are not in the row, because they stand on the boxes and take no width
    // of their own.
    row_ = {&got, &box, &icon, &get, &box2, &in, &time};
    // What goes once the store is full. "You've Got", its box and the icon are not listed, so
    // row_[1] stays valid afterwards.
    untilFull_ = {&get, &box2, &plusOne, &in, &time};
    plusOneOn_ = {&plusOne, &box2};
}

// Lays the whole row again at every run, since the countdown text can change its width. The
// numbers are placed after layRow, which is what moves their boxes.
void GetEnergy::refresh() {
    const int energy = economy_.game.wallet.energy();
    number_->setText(std::to_string(energy));
    if (time_) time_->setText(economy_.energy.remainingTimeNo().value_or(""));
    std::vector<DisplayObject*> pieces;
    for (const auto& piece : row_)
        if (piece) pieces.push_back(piece.get());
    layRow(pieces, {240, 178}, 4);
    // The numbers stand on their boxes.
    number_->setPosition(row_[1]->position());
    if (plusOneOn_[0] && plusOneOn_[1]) plusOneOn_[0]->setPosition(plusOneOn_[1]->position());
    if (energy >= totalEnergy && !full_) showFull();
}

void GetEnergy::showFull() {
    // Set first, so that showFull runs once per overlay; another run would lay a second cover over
    // the button.
    full_ = true;
    for (const auto& piece : untilFull_)
        if (piece) piece->removeSelf();
    refresh_.cancel();
    std::vector<DisplayObject*> pieces;
    for (const auto& piece : row_)
        if (piece) pieces.push_back(piece.get());
    layRow(pieces, {240, 178}, 4);
    number_->setPosition(row_[1]->position() - Vec2{4, 0});
    // The cover reaches past the 149 by 46 button: (160 - 149) / 2 = 5.5 points at each side and 1
    // above and below.
    if (reload_) disable(*reload_, {160, 48});
}

void GetEnergy::reload() {
    Game& game = economy_.game;
    if (!economy_.energy.refillForGems()) {
        // The overlay stays up under the alert, which is handed the handle of the 100 ms poll.
        popIn(notEnoughAlert(game, Currency::gems,
                             {.countdown = {}, .timerToCancel = refresh_, .afterAlert = {}}));
        return;
    }
    game.app.retryTouch1 = energyOverlayClosed;
    // The poll stops before the overlay goes. After the hide only the local `game` reference is
    // used, not the scene's own members.
    refresh_.cancel();
    scenes().hideOverlay();
    popIn(energyRefilled(game));
}

void NoEnergyLeft::create(const SceneEvent&) {
    Game& game = economy_.game;
    Popup popup(game, std::string(noEnergyLeftScene), view());
    refillFrame(popup, "No Energy Left", 0.5f);
    popup.text("Ask Your Friends For Energy Or Get Energy Instantly With Gems.", 16, ink::darkBrown,
               {240, 100}, {}, 260);
    popup.picture("image/energy/bottleplus.png", {240, 172}, Vec2{90, 96});

    auto& button = popup.button({"", "image/energy/relode-energy.png", {240, 252}, reloadSize},
                                popup.guard(1000ms), [this] { reload(); });
    reload_ = button;
    // The label and its gem are the button's own, so that they grey out with it.
    auto& label = button.add<BitmapText>(std::string(btnfont), "Reload For " + std::to_string(gemsPerRefill),
                                         TextAlign::Center);
    label.setScale(0.6f);
    auto& gem = button.add<Image>("image/boosts/gems.png", Vec2{21, 20});
    // Centred on {0, 0} because both pieces are children of the button and so placed in its
    // coordinates.
    layRow({&label, &gem}, {0, 0}, 4);
    popup.button({"", "image/levelcomp/close.png", {398, 56}, {41, 40}}, popup.guard(1000ms),
                 [this] { close(); });
    popup.show();
    if (game.wallet.energy() >= totalEnergy) disableReload();
}

void NoEnergyLeft::disableReload() {
    if (reload_) disable(*reload_, reloadSize);
}

void NoEnergyLeft::reload() {
    Game& game = economy_.game;
    if (!economy_.energy.refillForGems(ClockRestart::refilledForGems)) {
        popIn(notEnoughAlert(game, Currency::gems));
        return;
    }
    // Greyed and covered before the hide, so that no further tap gets through to the button.
    disableReload();
    scenes().hideOverlay();
    popIn(energyRefilled(game));
}

void NoEnergyLeft::close() {
    Game& game = economy_.game;
    game.saves.gameData.edit().EnergyRefillScreenAction = 1;
    game.app.retryTouch1 = energyOverlayClosed;
    // The hide waits for the 100 ms fade; hiding at once would cut it off.
    view().transition({.alpha = 0, .time = 100ms}).then([this] { scenes().hideOverlay(); });
}

}  // namespace gw
