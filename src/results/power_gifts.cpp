/*
 * Decides whether a free power is due and which one, and builds the popup that hands it over. The
 * extra-power gift and the level-start gift share giftPopup and differ in their wording and in one
 * flag, which makes OK resume play as well. The power itself arrives through the addPower hook
 * after OK, whereas the date of the extra gift is stored while its popup is being built.
 */
#include "results/power_gifts.h"

#include "core/events.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/base/random.h"
#include "engine/display/image.h"
#include "engine/physics/physics_world.h"

#include <vector>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

// The count must match exactly: with the present constants the gift comes at 5 and not at 6, from
// level 9 on, and while the highest unlocked level is at most 39. A player with no stored date
// passes the date test, because an empty optional differs from any string.
bool extraPowerDue(int retrylevelCnt, int currLevel, int highestUnlocked,
                   const std::optional<std::string>& lastGiftDate, const std::string& today) {
    return retrylevelCnt == kGiftAtOutOfShots && currLevel > kGiftAboveLevel &&
           highestUnlocked < kGiftBelowReached && lastGiftDate != today;
}

GiftPower giftKind(const GameData& unlocks, Random& random) {
    // Despite their names, these fields hold true once the power is unlocked; a missing value
    // counts as still locked.
    const bool spike = unlocks.SpikeBallLocked.value_or(false);
    const bool bigSaw = unlocks.BigSawLocked.value_or(false);
    if (spike && bigSaw) return random.chance(0.5f) ? GiftPower::match : GiftPower::bigSaw;
    // With neither unlocked the spike is given: it unlocks first, at level 8.
    return bigSaw && !spike ? GiftPower::bigSaw : GiftPower::match;
}

std::string powerName(GiftPower kind) {
    return kind == GiftPower::bigSaw ? "Big Saw" : "Match";
}

namespace {

constexpr Color kBrown = Color::rgb255(126, 53, 0);
constexpr Color kGrey = Color::rgb255(69, 70, 69);

struct GiftText {
    std::string title;
    std::vector<std::string> lines;
    // True for the extra-power gift, which interrupts a turn: its OK also writes the turn's flags
    // and restarts play. The level-start gift only adds its power.
    bool isExtraPower = false;
};

// The rays grow in behind the power, then turn against each other for as long as the popup lasts.
void rays(Popup& popup, Vec2 at) {
    const char* paths[] = {"image/brain/ray-2.png", "image/brain/rays-1.png"};
    for (int i = 0; i < 2; ++i) {
        auto& ray = popup.picture(paths[i], at, Vec2{154, 154});
        ray.setScale(0);
        // Opposite signs turn the two pictures against each other, one step of 1 every 10 ms, so
        // the angle between them changes by 2 a step.
        const float turn = i == 0 ? 1.f : -1.f;
        ray.transition({.xScale = 1, .yScale = 1, .time = 1000ms}).then([r = Ref<Image>(ray), turn] {
            if (r) r->every(10ms, [r, turn] { r->setRotation(r->rotation() + turn); });
        });
    }
}

Group& giftPopup(Game& game, GiftPower kind, const GiftText& text, const LevelHooks& hooks) {
    Popup popup(game, "extraPower");
    popup.backdrop(0.9f);
    popup.panel("image/energy/refill/back.png", {240, 160}, {362, 267});
    // Added before the power's picture, since later children are drawn over earlier ones.
    rays(popup, {240, 88});
    popup.picture(kind == GiftPower::bigSaw ? "image/power/big-saw.png" : "image/power/fish.png", {240, 88},
                  Vec2{36, 45});
    popup.picture("image/energy/refill/text_back.png", {240, 194}, Vec2{259, 65});
    popup.titlePlate({240, 30});
    auto& ok = popup.button(
        {"OK, GREAT", "image/energy/refill/ok-greate.png", {240, 254}, {108, 43}, 0.95f, 0.7f},
        popup.guard(std::nullopt),
        [&game, group = Ref<Group>(popup.group()), kind, hooks, gift = text.isExtraPower] {
            // The work waits 200 ms after the press, and the popup may be gone by then. Only the
            // closing depends on it: the power is added either way.
            later(game, 200ms, [&game, group, kind, hooks, gift] {
                if (group) game.popups.close(*group);
                // The extra gift raises ExtraScreen before the power is added and lifts the pause
                // after it, so play resumes with the power already on the HUD.
                if (gift) hooks.flags({.ExtraScreen = true});
                if (hooks.addPower) hooks.addPower(kind);
                if (!gift) return;
                hooks.flags({.gameOverFlag = false, .pauseFlag = false, .callrescueScreen = false});
                game.runtime.physics().start();
                game.runtime.events().send(Resume{});
            });
        });
    popup.title(text.title, 0.6f);
    popup.text(powerName(kind) + " Power", 16, kBrown, {240, 145});
    // Lines are 18 apart, so three run from 176 to 212 and two from 184 to 202; either way the
    // block sits about the middle of the plate at 194.
    const float first = text.lines.size() > 2 ? 176.f : 184.f;
    popup.lines(text.lines, {14, kGrey, 240, first, 18});
    // An earlier wording of the level-start gift, kept out of sight.
    if (!text.isExtraPower) popup.text("We Have Added A Free", 14, kGrey, {240, first}).setVisible(false);
    return popup.push([b = Ref<GuardedButton>(ok)] {
        if (b) b->trigger();
    });
}

}  // namespace

Group& extraPower(Game& game, const LevelHooks& hooks) {
    // Stored as it opens: at most one gift a day, whatever the player does next.
    game.saves.gameData.edit().niceExtraPowerDate = game.app.todayDate;
    const GiftPower kind = giftKind(*game.saves.gameData, game.runtime.decoration());
    const std::string name = powerName(kind);
    return giftPopup(
        game, kind,
        {"Extra Power",
         {"To Help You Beat The Level", "We Have Added " + name, "Power For Free To Use On This Level."},
         true},
        hooks);
}

// The caller names the power here, and no date is stored, so this gift does not use up the daily
// one.
Group& extraPowerBoost(Game& game, GiftPower kind, const LevelHooks& hooks) {
    const std::string name = powerName(kind);
    return giftPopup(
        game, kind,
        {"Free Power", {"We've Added A Free " + name + " Power", "To Help Beat The Level Faster!"}, false},
        hooks);
}

}  // namespace gw
