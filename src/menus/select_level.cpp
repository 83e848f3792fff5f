/*
 * Lays out the levels of one tunnel as a grid two pages wide and slides it sideways to turn the
 * page. Creation reads the records, builds the tiles, lays a transparent cover over them and then
 * adds the controls above it. The cover sorts touches into taps, which go to choose(), and swipes,
 * which go to turnPage(); the arrows turn the page too, or leave at either end. Both page turning
 * and hit testing depend on page_, and every way back to the map goes through toMap(), which
 * stores a flag before changing scene.
 */
#include "menus/select_level.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/counter_strip.h"
#include "economy/economy.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/input_events.h"
#include "engine/display/shapes.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"
#include "menus/menus.h"
#include "menus/pieces.h"
#include "menus/scene_keys.h"
#include "menus/unlock_rules.h"
#include "social/cross_promotion.h"

#include <fmt/format.h>

#include <cmath>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr float pageShift = 480;
constexpr Millis levelRearm = 1000ms;
constexpr Millis navRearm = 2000ms;
constexpr Millis popTime = 50ms;
constexpr float tapSlop = 6;         // points a tap may move
constexpr float swipeDistance = 20;  // as on the tunnel map: more turns a page
constexpr float pressedScale = 0.95f;

// Takes a position counted from 1 and returns a centre in grid coordinates, with page 2 lying one
// pageShift to the right. With 15 levels a page, i = 17 gives column 1, row 0 and page offset 480,
// so the centre is (635, 123).
Vec2 buttonCentre(int i) {
    const int col = (i - 1) % 5;
    const int row = ((i - 1) % levelPerEpiScrn) / 5;
    const float page = i > levelPerEpiScrn ? pageShift : 0;
    return {70 + 85.f * static_cast<float>(col) + page, 123 + 71.f * static_cast<float>(row)};
}

// A button's look before it pops in: small and clear, its stars smaller still.
void hideForPopIn(Group& button) {
    button.setScale(0.1f);
    button.setAlpha(0);
}

}  // namespace

SelectLevel::SelectLevel(Menus& menus) : menus_(menus), game_(menus.game) {}

void SelectLevel::create(const SceneEvent&) {
    // The clamp keeps the tunnel number valid for the picture names and level lookups below.
    tunnel_ = std::clamp(game_.app.currEpisode, 1, totalEpisode);
    const int highest = game_.saves.levelData->tunnel(tunnel_);
    picture(view(), fmt::format("image/themes/bg_{}.png", tunnel_), {240, 160}, Vec2{480, 320});

    // Levels without a record keep zero stars. Records above the highest open level or outside
    // this tunnel are dropped, which also keeps the index within the vector.
    std::vector<int> stars(totalLevelPerEdpi, 0);
    for (const LevelRecord& r : game_.db.tunnelLevels(tunnel_)) {
        const int i = r.levelNo - firstLevelOf(tunnel_);
        if (r.levelNo <= highest && i >= 0 && i < totalLevelPerEdpi)
            stars[static_cast<std::size_t>(i)] = r.totalStar;
    }

    picture(view(), "image/levelSelection/theme-4/bord.png", {240, 68}, Vec2{190, 50});
    auto& title =
        view().add<BitmapText>(std::string(tuunelfont), fmt::format("Tunnel {}", tunnel_), TextAlign::Center);
    title.setScale(fitScale(title.width(), 0.6f, 160));
    title.setPosition({240, 66});

    grid_ = view().add<Group>();
    for (int i = 1; i <= totalLevelPerEdpi; ++i) {
        // Level numbers run on across tunnels: with 30 levels each, the fifth tile of tunnel 2 is
        // level 35.
        const int level = i + totalLevelPerEdpi * (tunnel_ - 1);
        if (level > totalLevel) break;
        layButton(i, level, stars[static_cast<std::size_t>(i - 1)], level <= highest);
    }
    // This must follow the tiles and precede the arrows and Home, because later children lie on
    // top: the cover has to be above the tiles but below those buttons.
    catchSwipes();
    // turnPage() runs here before the dots and the marker exist. It skips the empty marker, which
    // is placed further down from the page_ it has set.
    if (openingPage(tunnel_, highest) == 2) {
        turnPage(+1);
    } else {
        popIn(1, 0ms, 25ms);
    }

    for (int p = 1; p <= 2; ++p)
        dots_.at(static_cast<std::size_t>(p - 1)) =
            picture(view(), fmt::format("image/levelSelection/theme-{}/bottom-holl.png", tunnel_),
                    {190 + 25.f * p, 310});
    marker_ = picture(view(), fmt::format("image/levelSelection/theme-{}/bottom-holl_with-hill.png", tunnel_),
                      dots_.at(static_cast<std::size_t>(page_ - 1))->position());

    // One guard serves both arrows and Home, so a press on one also holds off the other two.
    auto nav = Guard::make(game_.runtime.scheduler(), navRearm);
    const ButtonLook arrowLook{.label = {},
                               .picture = "image/levelSelection/theme-4/right-arrow.png",
                               .centre = {},
                               .size = {40, 44}};
    auto& previous = view().add<GuardedButton>(arrowLook, nav, [this] { arrow(-1); });
    previous.setPosition({21, 190});
    // The negative x scale mirrors the right arrow picture into a left arrow.
    previous.setScale(-1, 1);
    auto& next = view().add<GuardedButton>(arrowLook, nav, [this] { arrow(+1); });
    next.setPosition({459, 190});
    auto& home = view().add<GuardedButton>(
        ButtonLook{.label = {}, .picture = "image/boosts/home.png", .centre = {28, 26}, .size = {41, 40}},
        nav, [this] {
            game_.playSound(Sound::tapSound);
            toMap(SelectLevelFlag::current, true);
        });
    (void)home;
    strip_ = energyDisplay(menus_.economy, view());
    displaySpotAd(menus_.social, view(), Vec2{80, 40});
}

void SelectLevel::layButton(int i, int level, int stars, bool open) {
    const std::string theme = fmt::format("image/levelSelection/theme-{}/", tunnel_);
    auto& button = grid_->add<Group>();
    button.setPosition(buttonCentre(i));
    // A button widget, so that only a touch that began and ended on it chooses the level.
    ButtonStyle look;
    look.id = std::to_string(level);
    look.defaultFile = theme + (open ? "level-play-number-open.png" : "level-play-number-close.png");
    look.size = {56, 56};
    look.onRelease = [this, level, open](const ButtonEvent&) { choose(level, open); };
    button.add<Button>(look);
    if (open) {
        auto& number =
            button.add<BitmapText>(std::string(tuunelfont), std::to_string(level), TextAlign::Center);
        number.setScale(fitScale(number.width(), 0.55f, 40));
        // The number fills the tile's window; the stars sit in the groove below it.
        number.setPosition({0, -10});
        for (int s = 0; s < 3; ++s) {
            const bool gold = s < stars;
            picture(
                button,
                gold ? "image/levelSelection/theme-4/star.png" : "image/levelSelection/theme-4/starblue.png",
                {-15.f + 15.f * static_cast<float>(s), s == 1 ? 16.f : 11.f}, Vec2{15, 15});
        }
        // Locked tiles are not hidden here, because the first build of page 1 skips them in
        // popIn() and they would stay invisible.
        hideForPopIn(button);
    }
    buttons_.push_back({button, level, open, i > levelPerEpiScrn ? 2 : 1});
}

// The grid takes swipes as well as taps: one cover over it tells the two apart, as the tunnel map
// does, so that a swipe that began on a level does not choose it. A swipe turns the page within
// the tunnel and never leaves the screen, as the arrows at its ends do.
void SelectLevel::catchSwipes() {
    auto& cover = view().add<Rectangle>(400.f, 230.f);
    cover.setPosition({240, 194});
    cover.setAlpha(0);
    // An object with alpha 0 would otherwise be passed over by hit testing, and the cover would
    // catch nothing.
    cover.setHitTestableWhenTransparent(true);
    cover.onTouch = [this, c = &cover](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            // With the focus held, the end of the touch arrives here even when the finger has left
            // the cover.
            e.setFocus(c);
            pressed_ = buttonAt(e.position);
            if (pressed_) pressed_->setScale(pressedScale);
            return true;
        }
        if (e.phase != TouchPhase::Ended && e.phase != TouchPhase::Cancelled) return true;
        e.setFocus(nullptr);
        if (pressed_) pressed_->setScale(1);
        // The press is cleared before anything acts on it, for cancelled touches too, so the next
        // touch starts without an old tile. It is empty when the touch began between tiles.
        const Ref<Group> pressed = std::exchange(pressed_, {});
        if (e.phase == TouchPhase::Cancelled) return true;
        const Vec2 moved = e.position - e.start;
        // A tap must stay within the slop on both axes. A sideways move of 10 points is thus
        // neither a tap nor a swipe and does nothing.
        if (std::abs(moved.x) <= tapSlop && std::abs(moved.y) <= tapSlop) {
            for (const LevelButton& b : buttons_)
                if (pressed && b.group == pressed) choose(b.level, b.open);
            return true;
        }
        // Moving left goes forward: moved.x = -35 gives +1, which turns page 1 to page 2 but is
        // ignored on page 2.
        const int direction = moved.x < -swipeDistance ? +1 : moved.x > swipeDistance ? -1 : 0;
        if (direction == 0 || page_ + direction < 1 || page_ + direction > 2) return true;
        game_.playSound(Sound::tapSound);
        turnPage(direction);
        return true;
    };
}

// Tests just the tiles of the page in view and returns an empty Ref when the point hits none of
// them.
Ref<Group> SelectLevel::buttonAt(Vec2 point) const {
    for (const LevelButton& b : buttons_)
        if (b.group && b.page == page_ && b.group->contentBounds().contains(point)) return b.group;
    return {};
}

// Starts each tile of the page one step after the one before. With first 50 ms and step 50 ms, the
// fifteenth tile starts at 750 ms.
void SelectLevel::popIn(int page, Millis first, Millis step) {
    Millis at = first;
    for (const LevelButton& b : buttons_) {
        if (b.page != page || !b.group) continue;
        // A first delay of zero is what marks the first build; turnPage() passes 50 or 100 ms, so
        // there the locked tiles pop in as well. A skipped tile uses up no step.
        if (!b.open && page == 1 && first == 0ms)
            continue;  // locked buttons stand at once on the first build
        hideForPopIn(*b.group);
        game_.runtime.transitions().to(*b.group,
                                       {.xScale = 1.f,
                                        .yScale = 1.f,
                                        .alpha = 1.f,
                                        .time = popTime,
                                        .delay = at,
                                        .easing = Easing::InOutQuad},
                                       lifetime());
        at += step;
    }
}

// Callers must make sure that the result is page 1 or 2, since dots_.at() throws beyond that. Page
// 2 puts the grid at x = -480, which brings a tile laid at 550 to 70 on the screen.
void SelectLevel::turnPage(int direction) {
    page_ += direction;
    grid_->setX(-pageShift * static_cast<float>(page_ - 1));
    popIn(page_, direction > 0 ? 50ms : 100ms, 50ms);
    if (marker_) marker_->setPosition(dots_.at(static_cast<std::size_t>(page_ - 1))->position());
}

// Past the first page the flag stays on the current tunnel; past the last one it asks for the next
// tunnel if that is open.
void SelectLevel::arrow(int direction) {
    game_.playSound(Sound::tapSound);
    if (direction < 0 && page_ == 1) return toMap(SelectLevelFlag::current, true);
    if (direction > 0 && page_ == 2) return toMap(SelectLevelFlag::nextIfOpen, true);
    turnPage(direction);
}

// The lock covers locked levels too, so quick taps cannot stack alerts. The timer that lifts it is
// tied to the lifetime of the scene, because it writes to a member.
void SelectLevel::choose(int level, bool open) {
    if (levelLock_) return;
    levelLock_ = true;
    game_.playSound(Sound::levelTapSound);
    game_.runtime.scheduler().after(
        levelRearm, [this] { levelLock_ = false; }, lifetime());
    if (!open) {
        gw::popIn(
            showAlert(game_, "NOTE!", {"This Level Is Locked, ", "Until Previous Levels Are Completed."}));
        return;
    }
    AppState& app = game_.app;
    app.currLevel = level;
    // The retry count starts again for a different level and carries on when the same level is
    // chosen again.
    if (level != app.retryLevelNo) {
        app.retrylevelCnt = 0;
        app.retryLevelNo = level;
    }
    grid_->transition({.xScale = 0.9f, .yScale = 0.9f, .time = 200ms});
    scenes().gotoScene("boost", {.effect = Effect::CrossFade, .time = 1000ms});
}

void SelectLevel::toMap(SelectLevelFlag flag, bool transition) {
    game_.app.selectLevelFlag = flag;
    scenes().gotoScene(
        "menu", transition ? SceneOptions{.effect = Effect::CrossFade, .time = 1000ms} : SceneOptions{});
}

void SelectLevel::show(Phase phase, const SceneEvent&) {
    // The key is taken once the entrance has finished. Leaving by it skips the cross-fade that the
    // arrows and Home use.
    if (phase != Phase::Did) return;
    takeBackKey(game_, *this, [this] {
        game_.stopSound(menuMusicChannel);
        toMap(SelectLevelFlag::current, false);
    });
}

void SelectLevel::hide(Phase phase) {
    // The key goes back as the exit begins, not after it.
    if (phase != Phase::Will) return;
    // The menu music ends with level selection, whichever way it is left.
    game_.stopSound(menuMusicChannel);
    giveBackKey(game_);
}

void SelectLevel::overlayBegan(const OverlayEvent&) {
    markOverlay(game_, *this);
}

void SelectLevel::overlayEnded(const OverlayEvent&) {
    unmarkOverlay(game_);
    // strip_ is held as a plain Group, hence the cast; if it is empty or of another type, the
    // redraw is skipped.
    if (auto* strip = dynamic_cast<CounterStrip*>(strip_.get())) strip->redraw();
}

}  // namespace gw
