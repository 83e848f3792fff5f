/*
 * Runs the scene before a level, where the player picks powers, may watch a video for one, and
 * then plays or goes back. create fills the offer for the level and builds the panel from it; each
 * tap on a tile then moves a power in or out of the offer and repaints the tile. Play leads to the
 * loading scene, or to the energy overlay when energy is short, while leaving hands back the price
 * of what was chosen. Until one of these exits, suspending the app returns that price too and
 * resuming takes it again.
 */
#include "menus/boost.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/counter_strip.h"
#include "economy/economy.h"
#include "economy/energy_overlays.h"
#include "economy/video_offer.h"
#include "engine/base/events.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"
#include "launcher/powers_help.h"
#include "menus/boost_rules.h"
#include "menus/instructions.h"
#include "menus/menus.h"
#include "menus/pieces.h"
#include "menus/scene_keys.h"
#include "menus/unlock_rules.h"
#include "social/game_service.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color ink = Color::rgb255(84, 44, 14);
constexpr float tileY = 160;
constexpr std::array<Power, 3> tilePowers{Power::spike, Power::bigSaw, Power::skip};
constexpr std::array<float, 3> tileX{155, 235, 315};
constexpr std::array<const char*, 3> tileIcons{"image/power/fish.png", "image/power/big-saw.png",
                                               "image/power/skip.png"};
constexpr Millis tileRest = 1000ms;
constexpr Millis videoRearm = 1500ms;
// The energy check happens after the tap, so the same button must work again once the overlay is
// closed.
constexpr Millis playRearm = 1500ms;  // Play is tapped again only after an energy overlay
constexpr int coinsGoal = 5000;
constexpr float playWithVideoX = 165;
constexpr int lastLevelWithoutHelp = 7;
constexpr Millis helpFade = 200ms;  // the help button takes a tap again once the popup is in

// Relies on spike, bigSaw and skip having the values 2, 3 and 4, in the order of the tile arrays.
// A smaller value would wrap to a huge index, which at() rejects.
std::size_t tileOf(Power p) {
    return static_cast<std::size_t>(p) - 2;
}

}  // namespace

Boost::Boost(Menus& menus) : menus_(menus), game_(menus.game) {}

void Boost::create(const SceneEvent&) {
    // The level is brought into range first, since the episode, prices and tutorial below all
    // follow from it: 0 becomes 1, and anything past the end becomes the last level.
    level_ = std::clamp(game_.app.currLevel, 1, totalLevel);
    game_.app.currEpisode = tunnelOf(level_);
    highest_ = highestUnlockedLevel(*game_.saves.levelData);
    layPanel();
    strip_ = energyDisplay(menus_.economy, view(), true);
    setNextButton(game_, false);
    // Must come before the tiles are laid, because they read the prices and unlock flags it sets.
    tutorialApplied_ = fillPowerOffer(game_, level_);
    for (std::size_t i = 0; i < tilePowers.size(); ++i) layTile(tilePowers[i], tileX[i]);
    layPlay();
    if (hasVideoOffer(level_)) layVideo();
    close_ = panel_->add<GuardedButton>(
        ButtonLook{
            .label = {}, .picture = "image/levelcomp/close.png", .centre = {398, 68}, .size = {41, 40}},
        Guard::make(game_.runtime.scheduler(), std::nullopt), [this] {
            game_.playSound(Sound::tapSound);
            leave(true);
        });
    // The help button exists from level 8 on; below that help_ stays empty, which is why its users
    // test it.
    if (level_ > lastLevelWithoutHelp) {
        help_ = panel_->add<GuardedButton>(
            ButtonLook{
                .label = {}, .picture = "image/boosts/question.png", .centre = {106, 103}, .size = {30, 30}},
            Guard::make(game_.runtime.scheduler(), helpFade), [this] {
                game_.playSound(Sound::tapSound);
                std::vector<Power> shown;
                // Help covers only the powers whose tiles are open, by the same test that layTile
                // uses.
                for (Power p : tilePowers)
                    if (offered(game_.powers.price(p), unlocked(*game_.saves.gameData, p)))
                        shown.push_back(p);
                popIn(showHelp(game_, shown), helpFade);
            });
    }
    // Comes after the tiles, Play and the close button, because showTutorial lifts those above its
    // backdrop.
    tutorial_ = tutorialVisit(level_, tutorialApplied_);
    if (tutorial_) showTutorial();

    game_.runtime.events().listen(
        [this](const SystemEvent& e) {
            // Cleared on both ways out, so a suspend during the scene change no longer touches the
            // price.
            if (!listening_) return;
            if (e.type == SystemEventType::Suspend) game_.refunds.returnPrice(game_.powers);
            if (e.type == SystemEventType::Resume) game_.refunds.takePriceBack(game_.powers);
        },
        lifetime());
}

void Boost::layPanel() {
    picture(view(), fmt::format("image/themes/bg_{}.png", game_.app.currEpisode), {240, 160}, Vec2{480, 320});
    auto& shade = view().add<Rectangle>(480.f, 320.f);
    shade.setPosition({240, 160});
    shade.setFillColor(kBlack);
    shade.setAlpha(0.8f);
    // The shade and the panel picture both swallow input, so taps beside the controls do not reach
    // what lies beneath.
    swallowInput(shade);
    panel_ = view().add<Group>();
    swallowInput(picture(*panel_, "image/boosts/bg.png", {240, 178}, Vec2{341, 282}));
    // The title rides the popups' ribbon, between its candles and a little above its middle, since
    // its tails hang below.
    constexpr Vec2 plateAt{240, 56}, plateSize{260, 52};
    picture(*panel_, "image/quit/title.png", plateAt, plateSize);
    auto& title = panel_->add<BitmapText>(std::string(titleFont), "Add Boosts!", TextAlign::Center);
    // The title is given 260 * 0.68 = 176.8 units of the plate's width.
    title.setScale(fitScale(title.width(), 0.47f, plateSize.x * 0.68f));
    title.setPosition({plateAt.x, plateAt.y - plateSize.y * 0.17f});
    label(*panel_, fmt::format("Level {}", level_), 16, {240, 96}, ink);
    label(*panel_, "Add Up To 3 Boosts Per Game", 12, {240, 116}, ink);
}

// Starts the offer afresh for a level and tells whether its tutorial applies. It needs no scene,
// so startLevelAsPlay shares it. Without the database file the rows stay empty.
bool fillPowerOffer(Game& game, int level) {
    PowerOffer& offer = game.powers;
    offer.selectPower.clear();
    LevelPowers rows{};
    if (auto file = game.runtime.directories().findResource("newData.db"))
        rows = readLevelPowers(*file, level);
    // Runs on the rows before they are stored, so whatever it changes in them is part of the
    // offer.
    const bool tutorial = applyTutorial(level, rows);
    offer.prices = rows;
    // The tutorial's power is unlocked in the save itself, so it stays unlocked after this visit.
    if (tutorial) unlockFlag(game.saves.gameData.edit(), tutorialPower(level)->power) = true;
    return tutorial;
}

// Starts a level without showing the panel. Returns the reason when it refuses and nothing when it
// succeeds; both tests come before any state is changed.
Refusal startLevelAsPlay(Game& game, int level) {
    if (game.app.gameLoad != GameLoad::entered) return "the tunnel map has not been entered yet";
    if (level < 1 || level > totalLevel) return fmt::format("there is no level {}", level);
    game.app.currLevel = level;
    game.app.currEpisode = tunnelOf(level);
    // There is no tile to tap on this path, so the tutorial's power is given directly.
    if (fillPowerOffer(game, level)) game.powers.give(tutorialPower(level)->power);
    game.runtime.scenes().gotoScene("loading");
    return std::nullopt;
}

void Boost::layTile(Power power, float x) {
    Tile& tile = tiles_.at(tileOf(power));
    const auto& row = game_.powers.price(power);
    auto& group = panel_->add<Group>();
    tile.group = group;
    // A locked tile gets neither pictures for its two states nor a tap handler; markTile
    // recognises it by the empty plain picture.
    if (!offered(row, unlocked(*game_.saves.gameData, power))) {
        picture(group, "image/boosts/power-bg-locked.png", {x, tileY}, Vec2{61, 63});
        label(group, "Locked", 11, {x, tileY + 44}, ink);
        return;
    }
    // The two backgrounds lie on the same spot, as do the plus and the tick, and markTile shows
    // one of each pair.
    tile.plain = picture(group, "image/boosts/power-bg.png", {x, tileY}, Vec2{61, 63});
    tile.chosen = picture(group, "image/boosts/power-bg-selected.png", {x, tileY}, Vec2{61, 63});
    picture(group, tileIcons.at(tileOf(power)), {x, tileY - 2}, Vec2{30, 38});
    tile.plus = picture(group, "image/boosts/add.png", {x + 24, tileY - 24}, Vec2{22, 22});
    tile.tick = picture(group, "image/boosts/select.png", {x + 24, tileY - 24}, Vec2{22, 22});
    picture(group, "image/boosts/coins-gems_back.png", {x, tileY + 44}, Vec2{58, 18});
    if (row->price == 1) {
        label(group, "FREE", 12, {x, tileY + 44}, kWhite);
    } else {
        label(group, std::to_string(row->price), 12, {x - 8, tileY + 44}, kWhite);
        picture(group, row->unit == Currency::gems ? "image/boosts/gems.png" : "image/boosts/coins.png",
                {x + 18, tileY + 44}, Vec2{14, 14});
    }
    markTile(power, false);
    if (power == Power::skip && level_ == totalLevel) {
        group.setFlattened(true);
        group.setAlpha(0.5f);  // nothing to skip to after the last level
        return;
    }
    // Both backgrounds lead to the same toggle, which asks the offer for the current state and not
    // the picture that was tapped.
    whenReleased(*tile.plain, [this, power] { toggle(power); });
    whenReleased(*tile.chosen, [this, power] { toggle(power); });
}

void Boost::markTile(Power power, bool chosen) {
    Tile& tile = tiles_.at(tileOf(power));
    if (!tile.plain) return;
    tile.plain->setVisible(!chosen);
    tile.plus->setVisible(!chosen);
    tile.chosen->setVisible(chosen);
    tile.tick->setVisible(chosen);
}

// Takes a chosen power back, or adds it when it is free for the tutorial or the balance covers it,
// and otherwise shows the alert. The offer changes before the tile is repainted.
void Boost::toggle(Power power) {
    Tile& tile = tiles_.at(tileOf(power));
    // A tile ignores taps for 1000 ms after an accepted one; the other tiles rest separately.
    if (tile.resting) return;
    game_.playSound(Sound::powerTapSound);
    tile.resting = true;
    game_.runtime.scheduler().after(
        tileRest, [this, power] { tiles_.at(tileOf(power)).resting = false; }, lifetime());
    PowerOffer& offer = game_.powers;
    // Only tiles that passed the offered test have a handler, so there is a price to read here.
    const PowerPrice row = *offer.price(power);
    // In the tutorial a price of 1 or less is not charged: the power is given without the wallet,
    // and Play is shown only while it is chosen.
    const bool freeTutorial = tutorial_ && row.price <= 1;
    if (offer.chosen(power)) {
        offer.unchoose(power, game_.wallet);
        markTile(power, false);
        if (freeTutorial) setPlayShown(false);
    } else if (freeTutorial || game_.wallet.balance(row.unit) >= row.price) {
        if (freeTutorial)
            offer.give(power);
        else
            offer.choose(power, game_.wallet);
        markTile(power, true);
        if (freeTutorial) setPlayShown(true);
    } else {
        popIn(notEnoughAlert(game_, row.unit));
    }
    // Tested after every accepted tap, whether it added a power, took one back or was refused.
    if (game_.wallet.coins() >= coinsGoal) game_.goals.unlockGoal(Goal::coins5000);
}

void Boost::layPlay() {
    const bool video = hasVideoOffer(level_);
    // With a video offer Play moves left to 165 and ends at x 220; the cost sits at 229, just
    // before the video button begins at 240.
    const Vec2 at{video ? playWithVideoX : playButtonCentre.x, playButtonCentre.y};
    auto& play = panel_->add<GuardedButton>(
        ButtonLook{.label = {}, .picture = "image/boosts/play.png", .centre = at, .size = {110, 46}},
        Guard::make(game_.runtime.scheduler(), playRearm), [this] { this->play(); });
    play_ = play;
    // A half-transparent copy without a handler, shown in Play's place while the tutorial's power
    // is not chosen.
    auto& dim = picture(*panel_, "image/boosts/play.png", at, Vec2{110, 46});
    dim.setAlpha(0.5f);
    dim.setVisible(false);
    dimPlay_ = dim;
    // The energy the level costs, beside Play.
    const bool free = isFreeLevel(level_, highest_);
    auto& cost = panel_->add<Group>();
    cost_ = cost;
    cost.setPosition({at.x + 64, at.y});
    picture(cost, "image/levelcomp/energy.png", {0, -8}, Vec2{12, 13});
    label(cost, free ? "0" : "1", 13, {0, 9}, ink);
}

void Boost::setPlayShown(bool shown) {
    if (play_) play_->setVisible(shown);
    if (dimPlay_) dimPlay_->setVisible(!shown);
}

void Boost::layVideo() {
    auto& video = panel_->add<GuardedButton>(ButtonLook{.label = {},
                                                        .picture = "image/boosts/free-power.png",
                                                        .centre = {300, playButtonCentre.y},
                                                        .size = {120, 46}},
                                             Guard::make(game_.runtime.scheduler(), videoRearm),
                                             [this] { watchVideo(); });
    video_ = video;
    // The pulse holds a Ref, not the button itself, and does nothing once the button is gone. It
    // runs once at once and then every 2500 ms.
    auto pulse = [v = Ref<GuardedButton>(video)] {
        if (!v) return;
        v->transition({.xScale = 1.05f,
                       .yScale = 1.05f,
                       .time = 300ms,
                       .easing = Easing::ContinuousLoop,
                       .iterations = 2});
    };
    pulse();
    video.every(2500ms, pulse);
    addShine(video, {120, 46});
    // Bound to the scene's lifetime, because the action calls back into this object.
    game_.ads.setRewardAction(
        VideoReward::boostPower, [this] { videoReward(); }, lifetime());
}

void Boost::showTutorial() {
    Group* instruction = getLevelInstruction(game_, view(), level_);
    if (!instruction) return;
    // An instruction can appear without the tutorial having been applied; then nothing is lifted
    // and Play stays as it is.
    if (tutorialApplied_) {
        setPlayShown(false);
        // The free power's tile and what leads on from it stand above the instruction's backdrop;
        // the other tiles stay under it.
        const auto power = tutorialPower(level_)->power;
        // Pieces that were not built, such as the help button on early levels, are null and
        // skipped.
        for (DisplayObject* lifted :
             std::initializer_list<DisplayObject*>{tiles_.at(tileOf(power)).group.get(), dimPlay_.get(),
                                                   play_.get(), cost_.get(), help_.get(), close_.get()})
            if (lifted) view().adopt(*lifted);
        // The counter strip goes under the panel, and so under the backdrop, unless the player
        // needs its free refill, whose cover over Play must take the tap.
        const bool refillDue = game_.wallet.energy() <= 0 && menus_.economy.energy.freeRefillAvailable();
        if (refillDue)
            strip_->toFront();
        else
            view().adopt(*strip_, view().indexOf(*panel_));
    }
    game_.runtime.transitions().to(*instruction, {.alpha = 1.f, .time = 10ms, .delay = 100ms}, lifetime());
}

void Boost::play() {
    game_.playSound(Sound::tapSound);
    // Closes the help even when the energy overlay follows and the player comes back to this
    // panel.
    if (help_) help_->guard().setGate([] { return false; });  // the powers help is over for this visit
    // Energy is only checked here, not spent. A free level starts even at 0.
    if (game_.wallet.energy() > 0 || isFreeLevel(level_, highest_)) return startLevel();
    scenes().showOverlay(getEnergyScene, {.isModal = true});
}

void Boost::startLevel() {
    // Must precede the scene change: the chosen powers now go into the level, and a suspend must
    // not return their price.
    listening_ = false;
    scenes().gotoScene("loading");
}

void Boost::watchVideo() {
    const bool online = game_.checkInternet();
    game_.playSound(Sound::tapSound);
    if (video_) {
        // The button grows, then shrinks back; the Ref is tested again because it may be gone
        // between the two steps.
        video_->transition({.xScale = 1.1f, .yScale = 1.1f, .time = 100ms}).then([v = video_] {
            if (v) v->transition({.xScale = 1.f, .yScale = 1.f, .time = 100ms, .delay = 100ms});
        });
    }
    if (!online) {
        growIn(connectionErrorScreen(game_));
    } else if (!game_.ads.showRewardedVideo(VideoReward::boostPower)) {
        growIn(showAlert(game_, "Note!", {"Unable to load video", "please try again later."}));
    }
}

void Boost::videoReward() {
    const bool bigSawUnlocked = unlocked(*game_.saves.gameData, Power::bigSaw);
    // The draw between 0 and 1 is an even coin toss, handed to videoPower along with the level and
    // whether the big saw is unlocked.
    const Power power = videoPower(level_, bigSawUnlocked, game_.runtime.decoration().uniformInt(0, 1) == 0);
    // Given without the wallet, and only if the level has a price row for that power.
    if (game_.powers.price(power)) game_.powers.give(power);
    // Calling play() directly bypasses the button's guard, so the guard is taken by hand to keep a
    // tap on Play from starting the same step again.
    if (play_) play_->guard().take();
    // The usual energy check still applies: with none left the overlay opens, and the power just
    // given stays in the offer.
    play();
}

void Boost::leave(bool withTransition) {
    // Unlike startLevel, leaving gives back the price of the chosen powers. It is done once here,
    // and listening then stops so that a suspend does not repeat it.
    game_.refunds.returnPrice(game_.powers);
    listening_ = false;
    setNextButton(game_, true);  // the friend lists that may still be loading add nothing more
    game_.app.selectLevelFlag = SelectLevelFlag::current;
    scenes().gotoScene("selectLevel",
                       withTransition ? SceneOptions{.effect = Effect::CrossFade} : SceneOptions{});
}

void Boost::show(Phase phase, const SceneEvent&) {
    // The back key is taken only once the scene is fully in, and hide gives it back as soon as the
    // scene starts to go.
    if (phase != Phase::Did) return;
    takeBackKey(game_, *this, [this] {
        game_.stopSound(menuMusicChannel);
        leave(false);
    });
}

void Boost::hide(Phase phase) {
    if (phase == Phase::Will) giveBackKey(game_);
}

void Boost::overlayBegan(const OverlayEvent&) {
    markOverlay(game_, *this);
}

void Boost::overlayEnded(const OverlayEvent&) {
    unmarkOverlay(game_);
    // The overlay may have changed the energy or coins, so the counters are drawn again.
    if (strip_) strip_->redraw();
}

}  // namespace gw
