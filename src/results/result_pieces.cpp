/*
 * Plays out the end of an attempt on screen: counters climb, stars land one after another, and one
 * chosen way out tears the popup down and changes the scene. ResultScreen builds the pieces, while
 * ResultState, held by shared pointer, serves their callbacks and keeps the handles of the running
 * animations. Star and badge callbacks hold the state weakly, so they do nothing once it is gone.
 * open() pauses physics and leave() starts it again, so the two belong together. The ways out and
 * the shop button share one latch.
 */
#include "results/result_pieces.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "engine/base/format.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "results/result_rules.h"

#include <array>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr auto kCounterTick = 80ms;
constexpr auto kShopHold = 1000ms;
constexpr std::string_view kRowFont = "patuamusic";
// Smaller than the 0.6 of a Patua face: this lettering is wider, and REWARD must clear its coin.
constexpr float kRowScale = 0.5f;

// The six pieces that fly out of a star as it lands.
constexpr std::array<Vec2, 6> kBurst{{{-25, -25}, {10, -35}, {45, -25}, {25, 25}, {-10, 35}, {-25, 25}}};

// With the star at (100, 80) the first piece flies to (75, 55), turning twice on the way. A landed
// piece is made transparent, not removed, so it stays a child of the group.
void burstFrom(Group& group, Vec2 centre, Random& random) {
    for (const Vec2 offset : kBurst) {
        const std::string path =
            "image/levelcomp/bestStar" + std::to_string(random.uniformInt(1, 2)) + ".png";
        auto& piece = group.add<Image>(path, Vec2{22, 21});
        piece.setPosition(centre);
        piece.transition({.x = centre.x + offset.x, .y = centre.y + offset.y, .rotation = 720, .time = 500ms})
            .then([p = Ref<Image>(piece)] {
                if (p) p->setAlpha(0);
            });
    }
}

}  // namespace

std::string grouped(int n) {
    return formatNumber(n);
}

// The handle lists are not trimmed as animations end, so cancel() also reaches handles that have
// already run out.
void ResultState::stopAnimations() {
    for (auto& t : starTransitions) t.cancel();
    for (auto& t : timers) t.cancel();
    stopCounters();
}

void ResultState::stopCounters() {
    for (auto& t : counters) t.cancel();
}

// The level is torn down before the popup is closed or faded, and the scene change comes last.
// Anything the next scene reads must therefore be set in `way.before`, not after this returns.
void ResultState::leave(const Leave& way) {
    if (way.clearParticles) LevelHooks::call(hooks.clearParticles);
    game.runtime.physics().start();
    LevelHooks::call(hooks.destroy);
    stopAnimations();
    if (group) {
        if (way.keepGroup) {
            fadeOut(game, *group, 500ms);
        } else {
            game.popups.close(*group);
        }
    }
    if (way.before) way.before();
    game.runtime.scenes().gotoScene(way.scene, {.effect = Effect::CrossFade});
}

void ResultState::backToLevelSelection() {
    game.playSound(Sound::tapSound);
    // The result is ignored: taking the latch shuts the buttons, and leaving goes ahead even if
    // one of them had taken it already.
    latch->take();  // no button acts any more
    leave({"selectLevel", [&app = game.app] { app.selectLevelFlag = SelectLevelFlag::current; }});
}

// popup_ has to stay declared before state_ in the class, because the state's initialiser reads
// the popup's group and guard. The guard gets no re-arm time, so whoever wants it clear again must
// release it.
ResultScreen::ResultScreen(Game& game, std::string name, const LevelHooks& hooks)
    : popup_(game, std::move(name)),
      state_(std::make_shared<ResultState>(
          ResultState{game, hooks, popup_.group(), popup_.guard(std::nullopt)})) {}

void ResultScreen::open(Sound sound, bool resetRetryCount) {
    Game& game = state_->game;
    if (resetRetryCount) game.app.retrylevelCnt = 0;
    state_->hooks.flags({.doNotCall = true, .retryAnimStarted = false});
    game.runtime.physics().pause();
    game.playSound(sound);
    // leave() calls this same hook once more, so the level's function has to bear a second run.
    LevelHooks::call(state_->hooks.destroy);
}

void ResultScreen::interstitialTurn() {
    Game& game = state_->game;
    // The turn is taken on the left of &&, so the count restarts even when no ad is loaded.
    // Swapped, the count would go on growing until one is.
    if (takeInterstitialTurn(game.app.levelAttempts) && game.ads.isLoaded(AdKind::interstitial))
        game.ads.showInterstitial();
}

Text& ResultScreen::figure(std::string text, Vec2 at, float size) {
    return popup_.text(std::move(text), size, kResultCream, at);
}

void ResultScreen::rowLabel(std::string text, Vec2 at) {
    auto& label = group().add<BitmapText>(std::string(kRowFont), std::move(text), TextAlign::Left);
    label.setAnchor({0, 0.5f});
    label.setScale(kRowScale);
    label.setPosition(at);
}

void ResultScreen::columnLabel(std::string text, Vec2 at) {
    auto& label = group().add<BitmapText>(std::string(kRowFont), std::move(text), TextAlign::Center);
    label.setScale(kRowScale);
    label.setPosition(at);
}

// Runs the label from 0 to its target. With target 95 and divisor 10 each tick adds 1 to 9, so it
// needs at least 11 ticks, or 880 ms. A target of 0 ends on the first tick, still showing 0.
void ResultScreen::count(Text& label, CounterSpec how) {
    Game& game = state_->game;
    auto value = std::make_shared<int>(0);
    // every() returns its handle after the closure has been made, so the closure reaches the
    // handle through this shared cell, to read the tick number and to cancel itself.
    auto self = std::make_shared<TimerHandle>();
    *self = group().every(kCounterTick, [&game, l = Ref<Text>(label), how = std::move(how), value, self] {
        if (self->count() >= how.soundFrom) game.playSound(Sound::scoringCounterSound);
        *value += counterStep(how.target, how.divisor, game.runtime.decoration());
        // A random step can overshoot: 93 + 8 against a target of 95 is cut back to 95 before it
        // is shown.
        if (*value >= how.target) {
            *value = how.target;
            self->cancel();
        }
        if (!l) return;
        if (how.show) {
            how.show(*l, *value);
        } else {
            l->setText(grouped(*value));
        }
        // Fitted anew on each tick, since the text widens as it gains digits.
        if (how.room > 0) l->setScale(fitScale(l->width(), 1, how.room));
        l->toFront();
    });
    state_->counters.push_back(*self);
}

// Everything is placed from the coin's centre: with the coin at x = 100 and the default offsets,
// its figure starts at 113, the gem stands at 178 and the energy icon at 217. The row holds bare
// pointers, which cannot tell, as a Ref can, that a picture is gone.
RewardRow ResultScreen::rewardRow(const RewardPlaces& at, std::string coins, std::string gems,
                                  std::string energy) {
    RewardRow row;
    const float y = at.coin.y;
    row.coin = &popup_.picture("image/levelcomp/coin.png", at.coin, Vec2{20, 22});
    row.coins = &figure(std::move(coins), {at.coin.x + at.coinsDx, y});
    row.coins->setFillColor(kResultInk);
    row.coins->setAnchor({0, 0.5f});
    row.gem = &popup_.picture("image/boosts/gems.png", {at.coin.x + at.gemDx, y}, Vec2{21, 20});
    row.gems = &figure(std::move(gems), {at.coin.x + at.gemsDx, y});
    row.gems->setFillColor(kResultInk);
    row.energy = &popup_.picture("image/levelcomp/energy.png", {at.coin.x + at.energyDx, y}, at.energySize);
    row.energyText = &figure(std::move(energy), {at.coin.x + at.energyTextDx, y});
    row.energyText->setFillColor(kResultInk);
    return row;
}

void ResultScreen::stars(int earned, const StarLook& look) {
    std::vector<Ref<Image>> filled;
    for (std::size_t i = 0; i < look.slots.size(); ++i) {
        popup_.picture("image/levelcomp/star1.png", look.slots[i], look.slotSize);
        // An unearned slot keeps its empty picture alone. With 2 stars earned out of 3 slots,
        // `filled` holds two, and the step for index 2 ends the chain; with none earned the first
        // step returns at once.
        if (static_cast<int>(i) >= earned) continue;
        auto& star = popup_.picture("image/levelcomp/star.png", look.slots[i], look.starSize);
        star.setScale(0.01f);
        star.setVisible(false);
        filled.emplace_back(star);
    }
    // Each star lands 400 ms after the one before it, with its sound and a burst of pieces.
    auto step = std::make_shared<std::function<void(std::size_t)>>();
    // The step holds itself weakly; each star's landing holds the next step until it runs.
    *step = [state = std::weak_ptr<ResultState>(state_), filled, weak = std::weak_ptr(step)](std::size_t i) {
        auto s = state.lock();
        auto self = weak.lock();
        if (!s || !self || i >= filled.size() || !filled[i]) return;
        Image& star = *filled[i];
        star.setVisible(true);
        s->starTransitions.push_back(
            star.transition({.xScale = 1, .yScale = 1, .time = 100ms, .delay = 300ms})
                .then([state, star = filled[i], self, i] {
                    auto landed = state.lock();
                    // The popup may have gone while the star was growing; then the chain stops
                    // here, without sound or burst.
                    if (!landed || !star || !landed->group) return;
                    landed->game.playSound(Sound::starRatingSound);
                    (*self)(i + 1);
                    burstFrom(*landed->group, star->position(), landed->game.runtime.decoration());
                }));
    };
    (*step)(0);
}

void ResultScreen::newBestBadge(Vec2 at) {
    Game& game = state_->game;
    auto& second = popup_.picture("image/levelcomp/highScore1.png", at, Vec2{61, 61});
    second.setVisible(false);
    auto& badge = popup_.picture("image/levelcomp/highScore.png", at, Vec2{61, 61});
    badge.setScale(10);
    badge.setVisible(false);
    // The sound leads the badge by 250 ms. The badge then shrinks from ten times its size and sits
    // at 1100 ms. Both timers are kept so that stopAnimations() can call them off.
    state_->timers.push_back(group().after(150ms, [&game] { game.playSound(Sound::highScore); }));
    state_->timers.push_back(
        group().after(400ms, [state = std::weak_ptr<ResultState>(state_), b = Ref<Image>(badge)] {
            auto s = state.lock();
            if (!s || !b) return;
            b->setVisible(true);
            s->starTransitions.push_back(b->transition({.xScale = 1, .yScale = 1, .time = 700ms}));
        }));
}

GuardedButton& ResultScreen::leaveButton(const ButtonLook& look, std::function<void()> action) {
    return popup_.button(look, state_->latch, std::move(action));
}

GuardedButton& ResultScreen::shopButton() {
    Game& game = state_->game;
    // The shop is an overlay and the popup remains under it, so the latch is given back after
    // kShopHold. The callback holds the latch itself, not the state, and so works even if the
    // popup has gone by then.
    return popup_.button({"", "image/levelcomp/shop.png", {40, 277}, {80, 86}}, state_->latch,
                         [&game, latch = state_->latch] {
                             game.runtime.scenes().showOverlay(
                                 shopScreen, {.isModal = true, .params = ShopParams{Currency::coins, {}}});
                             later(game, kShopHold, [latch] { latch->release(); });
                         });
}

Group& ResultScreen::push(std::function<void()> back) {
    stayBeneathOverlays(state_->game, group());
    return popup_.push(std::move(back));
}

}  // namespace gw
