/*
 * Shows a level's tutorial popup over a paused attempt and resumes play when it closes. The
 * constructor looks the level up in a fixed table and either leaves at once or builds the popup
 * from its row. A tap, the back action or taking the offered power then ends it, through close(),
 * which empties group_. That reference therefore tells the rest of the code whether a hint is
 * still open. The suspend handler is dropped while the hint stands and is listened for again by
 * closeAndPlay().
 */
#include "play/hints.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/image.h"
#include "engine/display/input_events.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"
#include "launcher/arrow.h"
#include "launcher/camera.h"
#include "play/level.h"
#include "play/level_buttons.h"
#include "play/level_skip.h"
#include "world/attempt.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

using namespace std::chrono_literals;
using engine::Vec2;

// An arrow on the hint. A bob of {0, 10} at y 252 swings it down to 262 and back; a negative value
// moves it up or to the left first.
struct HintPointer {
    Vec2 at;
    float rotation;
    Vec2 bob;  // how far it moves and back, every second
};

// Its presence changes how the hint closes: the player takes the power instead of tapping
// anywhere.
struct HintPower {
    SawKind kind;
    std::string_view title;
    std::string_view picture;
    Vec2 button;  // the power's HUD button, which the picture covers
};

// One hint for one level. Without a pointer no arrow is drawn; an empty power makes it a plain
// text hint.
struct HintRow {
    int level;
    Vec2 box;
    std::optional<HintPointer> pointer;
    std::vector<std::string_view> lines;
    std::optional<HintPower> power{};
    float textSize = 16;
};

namespace {

constexpr int kFingerLevel = 1;
constexpr int kUnlockLevel = 5;  // its hint belongs to the start that unlocks the normal saw
constexpr int kPurchasedPowersLevel = 23;
constexpr engine::Color kInk = engine::Color::rgb255(58, 18, 2);
constexpr engine::Color kPowerTitleInk = engine::Color::rgb255(255, 246, 0);

// The lines stand exactly as the player reads them, trailing blanks included.
const std::array<HintRow, 17>& hintRows() {
    // Built on the first call and kept from then on, so pointers to its rows, such as row_, stay
    // valid after the popup has closed.
    static const std::array<HintRow, 17> rows{{
        {1, {235, 125}, {}, {"Drag Back Saw & Release", "To Kill Zombies."}},
        {5,
         {320, 180},
         HintPointer{{240, 245}, 0, {0, 10}},
         {"Saw Unlocked, Use Normal ", "Saw To Help Beat Level"}},
        {8,
         {240, 190},
         HintPointer{{92, 252}, 0, {0, 10}},
         {"Match Saw Kills The Same Types", "Of Zombies At Once."},
         HintPower{SawKind::spike, "Match Saw", "image/power/fish.png", {92, 302}}},
        {9, {220, 265}, HintPointer{{303, 200}, -180, {0, 10}}, {"Shoot Shield Zombies", "Twice To Kill."}},
        {12,
         {240, 190},
         HintPointer{{138, 252}, 0, {0, 10}},
         {"Kills All Zombies & Destroys", "All Objects In The Way."},
         HintPower{SawKind::bigSaw, "Big Saw", "image/power/big-saw.png", {138, 302}}},
        {13,
         {230, 250},
         HintPointer{{110, 190}, 140, {-10, -10}},
         {"Aim & Shoot Exploding", "Saw For Maximum Damage."}},
        {16,
         {150, 232},
         HintPointer{{250, 162}, -180, {0, 10}},
         {"Shoot At Switch To Open", "Walled Barrier."}},
        {17,
         {210, 240},
         HintPointer{{110, 175}, 140, {-10, -10}},
         {"Shoot Hammer At Ice Zombies", "To Break Layer."}},
        {22,
         {240, 190},
         HintPointer{{184, 252}, 0, {0, 10}},
         {"Skip The Level."},
         HintPower{SawKind::skip, "Skip Power", "image/power/skip.png", {184, 302}}},
        {23,
         {160, 180},
         HintPointer{{140, 253}, 0, {0, 2}},
         {"Powers Purchased", "Must Be Used Within Same Level"}},
        {27,
         {208, 237},
         HintPointer{{308, 177}, -130, {10, -10}},
         {"Weapon Switches Direction When", "Passing Thru Snake Based On Tongue."},
         {},
         14},
        {30,
         {185, 243},
         HintPointer{{325, 203}, -120, {10, -10}},
         {"Shoot Infected Zombies First!", "Before They Spread & Create", "Other Powerful Zombies."}},
        {32,
         {137, 239},
         HintPointer{{187, 189}, -130, {10, -10}},
         {"Kill Fortune Zombie &", "Get Surprise Weapon."}},
        {34,
         {135, 265},
         HintPointer{{263, 220}, -140, {5, -5}},
         {"Shoot Zombie Frog First Since", "It Shoots Down Saws."}},
        {36,
         {286, 240},
         HintPointer{{411, 180}, -140, {10, -10}},
         {"Shoot At Flip Switch", "To Move Zombies."}},
        {38,
         {130, 235},
         HintPointer{{165, 175}, -140, {7, -7}},
         {"Boss Zombie Gets Stronger", "When Eating Chicken Wings."}},
        {40,
         {135, 235},
         HintPointer{{280, 250}, -180, {0, -10}},
         {"Angels Are Our Friends,", "Do Not Shoot At Them."}},
    }};
    return rows;
}

// Gives null for a level without a row, which hasHint() relies on; the constructor dereferences
// the result only after that check.
const HintRow* hintRowOf(int level) {
    const auto& rows = hintRows();
    const auto it =
        std::find_if(rows.begin(), rows.end(), [level](const HintRow& r) { return r.level == level; });
    return it == rows.end() ? nullptr : &*it;
}

// Level 5's hint belongs only to the start that unlocked the normal saw.
bool hasHint(int level, bool unlockedNormalSaw) {
    return hintRowOf(level) && (level != kUnlockLevel || unlockedNormalSaw);
}

}  // namespace

Hints::Hints(Level& level) : level_(level) {
    // Trial levels never show a hint. Without one the suspend handler has to be set up here, since
    // no closing hint will do it later.
    if (level.place.trial || !hasHint(level.place.level, level.unlockedNormalSaw())) {
        level_.buttons().listenForSuspend();
        return;
    }
    level_.buttons().dropSuspendHandler();  // until the hint closes
    build(*hintRowOf(level.place.level));
}

Hints::~Hints() {
    // The popup's handlers hold a pointer to this object, so a hint still open must go with it.
    // After a normal close group_ is already empty.
    if (group_) group_->removeSelf();  // the popup layer outlives the level
}

void Hints::build(const HintRow& row) {
    row_ = &row;
    Attempt& attempt = level_.attempt();
    Popup popup(level_.game, "intructionsGroup");
    group_ = popup.group();
    // A power hint dims the scene by half; the others use a nearly clear backdrop.
    auto& backdrop = popup.backdrop(row.power ? 0.5f : 0.01f, {480, 320});
    // This level's hint closes through a full-screen cover, which does not wait for shown_, so a
    // tap works even during the fade.
    if (row.level == kPurchasedPowersLevel) {
        attempt.pauseFlag = true;
        auto& cover = popup.picture("image/power/transparency-Bg.png", {240, 160}, Vec2{480, 320});
        onRelease(cover, [this] {
            level_.game.playSound(Sound::tapSound);
            closeAndPlay();
        });
    } else if (!row.power) {
        onRelease(backdrop, [this] {
            // Taps are ignored until the fade has ended, so one left over from the previous screen
            // cannot dismiss the hint unread.
            if (shown_) closeByTap();
        });
    }

    popup.picture("image/instructions/massage-box.png", row.box, Vec2{271, 84});
    popup.picture("image/instructions/Tap-to-continue.png", {row.box.x, row.box.y + 42}, Vec2{107, 18})
        .setVisible(!row.power);
    addPointer(row);
    if (row.level == kFingerLevel) addFinger();
    if (row.power) addPower(row);

    // An open extraPower popup is lifted above the hint, except on the finger level and the unlock
    // level.
    if (row.level != kFingerLevel && row.level != kUnlockLevel)
        if (auto gift = level_.game.popups.find("extraPower")) gift->toFront();

    const int count = static_cast<int>(row.lines.size());
    const float firstY = count == 1 ? row.box.y : (count == 2 ? row.box.y - 15 : row.box.y - 20);
    std::vector<std::string> lines(row.lines.begin(), row.lines.end());
    popup.lines(lines,
                LineStyle{.size = row.textSize, .color = kInk, .x = row.box.x, .firstY = firstY, .step = 20});

    attempt.pauseFlag = true;
    fadeIn();
    // Going back runs back(), which needs row_; that was set at the top of this function.
    popup.push([this] { back(); });
}

void Hints::addPointer(const HintRow& row) {
    if (!row.pointer) return;
    auto& pointer = group_->add<engine::Image>("image/instructions/arrow.png", Vec2{34, 46});
    pointer.setPosition(row.pointer->at);
    pointer.setRotation(row.pointer->rotation);
    pointer.transition({.x = row.pointer->bob.x,
                        .y = row.pointer->bob.y,
                        .time = 1000ms,
                        .easing = engine::Easing::ContinuousLoop,
                        .delta = true,
                        .iterations = 0});
}

void Hints::addFinger() {
    auto& finger = group_->add<engine::Image>("image/instructions/finger.png", Vec2{43, 93});
    finger.setRotation(50);
    finger.setPosition({43, 255});
    // Again and again: a rest, a slow drag to the left, and back to where it began.
    struct Drag {
        // A named static function can start itself again, which a plain lambda cannot. One round
        // takes 3 seconds: 1 of rest, then 2 for the way from x 43 to 8. The next round starts
        // from the finished transition, so the calls do not pile up on the stack.
        static void again(engine::DisplayObject& f) {
            f.transition({.x = 43 - 35, .time = 2000ms, .delay = 1000ms}).then([&f] {
                f.setX(43);
                again(f);
            });
        }
    };
    Drag::again(finger);
}

// Call only for a row that has a power, as it is dereferenced without a check.
void Hints::addPower(const HintRow& row) {
    const HintPower& power = *row.power;
    group_->add<engine::Image>("image/instructions/power-unlock-pop-up.png", Vec2{130, 35})
        .setPosition({240, 148});
    group_->add<engine::Image>(std::string(power.picture), Vec2{35.5f, 44.5f}).setPosition({195, 148});
    auto& title = group_->add<engine::Text>(
        std::string(power.title), engine::TextStyle{std::string(fontName), 17, engine::TextAlign::Center});
    title.setFillColor(kPowerTitleInk);
    title.setPosition({255, 148});
    // A second copy of the picture lies over the real HUD button, so the player learns the
    // button's place while the tap goes to the hint.
    auto& target = group_->add<engine::Image>(std::string(power.picture), Vec2{36, 45});
    target.setPosition(power.button);
    onRelease(target, [this] { takeFreePower(); });
}

void Hints::fadeIn() {
    group_->setAlpha(0.01f);
    // shown_ turns true 2 seconds after building, 1 of delay and 1 of fading. The attempt's
    // lifetime is passed along because the callback writes to this object.
    level_.game.runtime.transitions()
        .to(*group_, {.alpha = 1, .time = 1000ms, .delay = 1000ms}, level_.attempt().lifetime())
        .then([this] { shown_ = true; });
}

// The same function is set for the end of a touch and for a tap, so it should bear being run
// twice. takeFreePower() and close() do so by returning when group_ is empty.
void Hints::onRelease(engine::DisplayObject& area, std::function<void()> fn) {
    area.onTouch = [fn](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) fn();
        return true;
    };
    area.onTap = [fn](const engine::TapEvent&) {
        fn();
        return true;
    };
}

void Hints::closeByTap() {
    level_.camera().panToLeftEdge(400ms);
    level_.game.playSound(Sound::tapSound);
    closeAndPlay();
}

// On a power hint, going back takes the power just as tapping it does; the other hints simply
// close.
void Hints::back() {
    if (row_->power) {
        level_.attempt().pauseFlag = false;
        takeFreePower();
        return;
    }
    closeAndPlay();
}

void Hints::takeFreePower() {
    // Once the hint has closed, a late tap must not hand over the power again.
    if (!group_ || !row_->power) return;
    Attempt& attempt = level_.attempt();
    const SawKind kind = row_->power->kind;
    // With nothing in stock there is nothing to hand over: the hint only closes.
    if (attempt.powers.of(kind) <= 0) {
        closeAndPlay();
        return;
    }
    // Skipping loads nothing into the launcher, so it leaves before the stock is selected.
    if (kind == SawKind::skip) {
        startSkip(level_);
        close();
        attempt.pauseFlag = false;  // the tutorial's sweep runs with play going on
        return;
    }
    level_.game.playSound(Sound::powerTapSound);
    // The whole stock of this kind is selected, not one piece. This comes first because the
    // launcher is rebuilt from the list it returns.
    const LauncherList list = attempt.saws.selectStock(kind, attempt.powers.of(kind));
    attempt.events().send(TrayChanged{});
    level_.arrow().rebuild(list);  // loaded or not, the launcher now holds the power
    closeAndPlay();
}

// The way out for hints that return to normal play: it undoes both the pause set by build() and
// the handler dropped in the constructor.
void Hints::closeAndPlay() {
    close();
    level_.attempt().pauseFlag = false;
    level_.buttons().listenForSuspend();
}

void Hints::close() {
    if (!group_) return;
    level_.game.popups.close(*group_);
    // Emptying the reference makes a second close do nothing and tells the destructor that no
    // popup is left to remove.
    group_.reset();
}

}  // namespace gw
