/*
 * Lays out the counter strip and keeps it in step with the wallet, and builds the free refill
 * popup. The constructor creates the boxes and labels, subscribes to WalletChanged and last hands
 * the countdown label to the energy clock. From then on wallet events drive redraw() and the clock
 * writes the countdown. Taps go the other way: they open overlays or the popup, whose OK refills
 * the store through the clock, and the resulting wallet event comes back to update the strip.
 */
#include "economy/counter_strip.h"

#include "core/alerts.h"
#include "core/balance_label.h"
#include "core/constants.h"
#include "core/game.h"
#include "economy/economy.h"
#include "economy/ink.h"
#include "economy/layout.h"
#include "engine/display/shapes.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr float stripY = 16;
constexpr Vec2 boxSize{90, 26};
constexpr Vec2 plusSize{22, 22};
// Right of centre, so that level selection's New Games tag keeps clear of the coin box.
constexpr float coinsX = 162, gemsX = 274, energyX = 386;
constexpr float countdownY = 38;  // the countdown stands under the energy box
// The numbers stand between a box's icon and its plus sign, shrinking to fit there.
constexpr float numberOffset = 7, numberRoom = 52;

// The number is centred 7 points right of the box's centre. For energy that is x 393, so 52 points
// of room run from 367 to 419, just short of the plus sign, which starts at 420.
BitmapText& counterLabel(Group& strip, float boxX) {
    auto& label = strip.add<BitmapText>(std::string(tuunelfont), "0", TextAlign::Center);
    label.setScale(menuLabelScale);
    label.setPosition({boxX + numberOffset, stripY});
    return label;
}

}  // namespace

CounterStrip::CounterStrip(DisplayContext& context, Economy& economy, bool coverPlay)
    : Group(context), economy_(economy) {
    Game& game = economy.game;
    // Judged before the catch-up below can add a point.
    const bool outOfEnergy = game.wallet.energy() <= 0 && economy.energy.freeRefillAvailable();
    addCurrencyBox(Currency::coins, coinsX);
    addCurrencyBox(Currency::gems, gemsX);
    // Decided once per build: energy that falls to 0 later brings neither cover nor hint until
    // another strip is built.
    if (outOfEnergy && coverPlay) {
        ButtonLook look{.label = {},
                        .picture = "image/levelcomp/close.png",
                        .centre = playButtonCentre,
                        .size = {106, 41}};
        auto& cover =
            add<GuardedButton>(look, Guard::make(game.runtime.scheduler(), 1500ms), [this] { energyTap(); });
        // Invisible, yet it takes the taps meant for Play.
        cover.setAlpha(0);
        cover.setHitTestableWhenTransparent(true);
        playUp = cover;
    }
    if (outOfEnergy) addHint();
    addEnergyBoxes();

    cointext =
        &addBalanceLabel(game, *this, Currency::coins, {coinsX + numberOffset, stripY}, menuLabelScale);
    gemstext = &addBalanceLabel(game, *this, Currency::gems, {gemsX + numberOffset, stripY}, menuLabelScale);
    energytext = &counterLabel(*this, energyX);
    // A dark plate under the countdown keeps it readable over whatever screen lies below.
    auto& plate = add<Rectangle>(68.f, 16.f, 8.f);
    plate.setFillColor(Color::rgb255(28, 18, 38));
    plate.setAlpha(0.75f);
    plate.setPosition({energyX, countdownY});
    plate.setVisible(false);
    remainingTime = &add<Text>("", TextStyle{std::string(fontName), 12, TextAlign::Center});
    remainingTime->setPosition({energyX, countdownY});
    // The listener below acts only on later events, so the first numbers and the choice of energy
    // box come from this call. It needs all three labels and the energy boxes to exist.
    redraw();

    // Must be in place before stripBuilt() at the end: the catch-up there may raise the energy,
    // and this handler then redraws the number and removes the cover and the hint. It captures a
    // bare `this`, so the subscription is given the strip's lifetime.
    game.runtime.events().listen(
        [this](const WalletChanged& change) {
            redraw();
            if (change.energy > 0) dropOutOfEnergyMarks();
        },
        lifetime());
    // The clock belongs to the Economy and outlives the strip, so the callback holds Refs and does
    // nothing once either object is gone. The text has three cases: nullopt hides label and plate,
    // an empty string shows a blank label without the plate, and a real countdown shows both. The
    // catch-up sends the empty string first, which keeps a bare plate from showing until the first
    // tick.
    CountdownLabel label{[label = Ref<Text>(*remainingTime),
                          plate = Ref<Rectangle>(plate)](const std::optional<std::string>& text) {
                             if (!label || !plate) return;
                             label->setVisible(text.has_value());
                             plate->setVisible(text.has_value() && !text->empty());
                             if (text) label->setText(*text);
                         },
                         lifetime().watch()};
    economy.energy.stripBuilt(std::move(label), game.runtime.events());
}

void CounterStrip::addCurrencyBox(Currency item, float x) {
    Game& game = economy_.game;
    // The box and its plus sign open the shop on the currency's page, and share one guard.
    auto guard = Guard::make(game.runtime.scheduler(), 1000ms);
    // Runs from a later tap, so `item` is captured by value: a reference to the parameter would
    // dangle by then.
    auto openShop = [&game, item] {
        game.app.popupFlag = true;
        game.playSound(Sound::tapSound);
        game.runtime.scenes().showOverlay(
            shopScreen, {.isModal = true, .params = ShopParams{.item = item, .afterAlert = {}}});
    };
    const bool coins = item == Currency::coins;
    add<GuardedButton>(ButtonLook{.label = {},
                                  .picture = coins ? "image/episode/coin.png" : "image/episode/gems.png",
                                  .centre = {x, stripY},
                                  .size = boxSize,
                                  .pressedScale = 1},
                       guard, openShop);
    // 45 is half the box's width of 90, which centres the plus sign on the box's right edge.
    add<GuardedButton>(
        ButtonLook{
            .label = {}, .picture = "image/episode/add.png", .centre = {x + 45, stripY}, .size = plusSize},
        guard, openShop);
}

// The variants of the box, and those of the plus sign, lie on the same spot, and redraw() shows
// one of each. The variants for a full store are plain images without a tap handler.
void CounterStrip::addEnergyBoxes() {
    auto& scheduler = economy_.game.runtime.scheduler();
    auto tapButton = [&](std::string picture, Vec2 centre, Vec2 size) {
        // Only the plus sign shrinks when pressed: its width of 22 gives 0.95, the box's 90 gives
        // 1. Each button gets a guard of its own here, unlike the currency boxes.
        return &add<GuardedButton>(ButtonLook{.label = {},
                                              .picture = std::move(picture),
                                              .centre = centre,
                                              .size = size,
                                              .pressedScale = size.x > 30 ? 1.f : 0.95f},
                                   Guard::make(scheduler, 1500ms), [this] { energyTap(); });
    };
    energyBoxButton = tapButton("image/episode/energy.png", {energyX, stripY}, boxSize);
    energyBoxButton2 = tapButton("image/episode/energy.png", {energyX, stripY}, boxSize);
    energyBoxButton1 = &add<Image>("image/episode/energy.png", boxSize);
    energyBoxButton1->setPosition({energyX, stripY});
    addenergyBoxButton = tapButton("image/episode/add.png", {energyX + 45, stripY}, plusSize);
    addenergyBoxButton1 = &add<Image>("image/episode/add_energy.png", plusSize);
    addenergyBoxButton1->setPosition({energyX + 45, stripY});
}

void CounterStrip::addHint() {
    auto& hint = add<Group>();
    auto& box = hint.add<Image>("image/instructions/massage-box.png", Vec2{271, 84});
    box.setPosition({330, 118});
    swallowInput(box);
    // Tapping the message box removes the whole hint, arrow included, but leaves any cover over
    // Play. The Ref is tested because an energy tap or a wallet event can remove the hint too.
    box.onTap = [hint = Ref<Group>(hint)](const TapEvent&) {
        if (hint) hint->removeSelf();
        return true;
    };
    const TextStyle style{std::string(fontName), 12, TextAlign::Center};
    auto& first = hint.add<Text>("It Looks Like You Don't Have Energy!", style);
    first.setFillColor(ink::darkBrown);
    first.setPosition({330, 108});
    auto& second = hint.add<Text>("Tap The Icon To Reload Energy.", style);
    second.setFillColor(ink::darkBrown);
    second.setPosition({330, 128});
    // Upside down and leaning in, so that it points up at the energy box's plus from clear of the
    // screen's close button. It bobs 10 points, half a second each way (the loop's time is there
    // and back), for as long as it exists.
    auto& arrow = hint.add<Image>("image/instructions/arrow.png", Vec2{30, 40});
    arrow.setRotation(160);
    arrow.setPosition({energyX + 64, 56});
    arrow.transition({.y = 66, .time = 1000ms, .easing = Easing::ContinuousLoop, .iterations = 0});
    outOfEnergyHint = hint;
}

// Runs on every wallet event with energy above 0, so either mark may already be gone or never have
// been built; an empty Ref is skipped.
void CounterStrip::dropOutOfEnergyMarks() {
    if (playUp) playUp->removeSelf();
    if (outOfEnergyHint) outOfEnergyHint->removeSelf();
}

void CounterStrip::redraw() {
    const Wallet& wallet = economy_.game.wallet;
    const int energy = wallet.energy();
    energytext->setText(std::to_string(energy));
    // The scale is fitted after the new energy text is set, because the width depends on the
    // digits. Starting from menuLabelScale each time lets a number grow back when it gets shorter.
    for (auto* label : {cointext, gemstext, energytext})
        label->setScale(fitScale(label->width(), menuLabelScale, numberRoom));
    // Full is tested first and rules out the other two, so exactly one box is visible: at 2 points
    // energyBoxButton2, at 3 energyBoxButton, as long as the store is not full.
    const bool full = energy >= totalEnergy, low = energy <= 2;
    energyBoxButton1->setVisible(full);
    addenergyBoxButton1->setVisible(full);
    energyBoxButton->setVisible(!full && !low);
    energyBoxButton2->setVisible(!full && low);
    addenergyBoxButton->setVisible(!full);
}

// Reads the wallet at the moment of the tap, since the energy may have changed since the strip was
// built. An empty store with the free refill untaken gets the popup, a full one does nothing, not
// even a sound, and the rest get the getEnergy overlay.
void CounterStrip::energyTap() {
    Game& game = economy_.game;
    const int energy = game.wallet.energy();
    if (energy <= 0 && economy_.energy.freeRefillAvailable()) {
        game.playSound(Sound::tapSound);
        game.app.popupFlag = true;
        auto& popup = freeRefillPopup(economy_);
        // The popup starts transparent and is faded in here. The cover stays over Play until the
        // fade ends; the lambda copies the Ref, so it does not depend on the strip still being
        // there.
        popup.transition({.alpha = 1, .time = 500ms}).then([cover = playUp] {
            if (cover) cover->removeSelf();
        });
        if (outOfEnergyHint) outOfEnergyHint->removeSelf();
        return;
    }
    if (energy >= totalEnergy) return;
    game.playSound(Sound::tapSound);
    game.runtime.scenes().showOverlay("getEnergy", {.isModal = true});
}

CounterStrip& energyDisplay(Economy& economy, Group& parent, bool coverPlay) {
    return parent.add<CounterStrip>(economy, coverPlay);
}

engine::Group& freeRefillPopup(Economy& economy) {
    Game& game = economy.game;
    Popup popup(game, "getFreeEnergy");
    popup.backdrop(0.9f);
    popup.panel("image/energy/refill/back.png", {240, 165}, {362, 267});
    popup.titlePlate({240, 42});
    popup.title("Free Energy Reload", 0.5f);
    popup.lines({"It Seems You Need More Energy", "To Continue Playing."}, {13, ink::brown, 240, 84, 17});
    popup.picture("image/energy/refill/text_back.png", {200, 142}, Vec2{200, 58});
    popup.text("Let's Refill Your Energy, This First Refill Is On Us.", 13, ink::grey, {200, 142}, {}, 150);
    popup.picture("image/energy/Funny.png", {352, 150}, Vec2{84, 84});

    auto words = [&popup](std::string text) -> BitmapText& {
        auto& label =
            popup.group().add<BitmapText>(std::string(patua4red), std::move(text), TextAlign::Center);
        label.setScale(0.6f);
        return label;
    };
    auto& got = words("You've Got");
    auto& box = popup.picture("image/energy/bacsk.png", {0, 0}, Vec2{36, 26});
    auto& bottle = popup.picture("image/energy/energy_boolle.png", {0, 0}, Vec2{30, 36});
    auto& free = words("Free");
    // The four pieces were created without a real position, and layRow() places them. The number
    // below reads box.position(), so it has to come after this call.
    layRow({&got, &box, &bottle, &free}, {240, 196}, 6);
    popup.text(std::to_string(totalEnergy), 16, kWhite, box.position());

    const Ref<Group> group = popup.group();
    auto ok = [&economy, group] {
        Game& g = economy.game;
        // OK and the back key share this lambda. Once the popup is gone a further call stops here,
        // so the refill and its confirmation do not run again.
        if (!group) return;
        g.popups.close(*group);
        economy.energy.refillFree();
        popIn(energyRefilled(g));
    };
    // The guard is set again at once: OK only has to keep out of its own way.
    popup.button({"OK", "image/quit/no.png", {240, 246}}, popup.guard(0ms), ok);
    // The back key takes the free refill too, and leaves the menus free of any popup flag.
    return popup.push([&game, ok] {
        game.playSound(Sound::tapSound);
        ok();
        game.app.popupFlag = false;
    });
}

}  // namespace gw
