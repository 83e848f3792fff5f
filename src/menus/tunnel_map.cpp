/*
 * Lays the home map out as one wide strip of tunnel panels and answers the swipes, taps, back key
 * and overlays on it. create() builds the scene and may start the hand-over to the next tunnel;
 * show() then picks the page and starts listening for touches. A touch that ends as a tap goes
 * through tapAt() and tapTunnel() to the levels, the unlock popup or a note; a swipe goes to
 * turnTo(). The flags moving_, swipeLock_, tapsOff_ and leaving_ keep these paths apart. The
 * unlock popup shares menus_.flagfreecoinBtn and app.popupFlag with the map.
 */
#include "menus/tunnel_map.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "core/seeding.h"
#include "economy/counter_strip.h"
#include "economy/economy.h"
#include "economy/hourly_bonus_button.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/input_events.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"
#include "engine/widgets/activity_indicator.h"
#include "menus/menus.h"
#include "menus/pieces.h"
#include "menus/scene_keys.h"
#include "menus/unlock_popup.h"
#include "menus/unlock_rules.h"
#include "social/cross_promotion.h"

#include <fmt/format.h>

#include <cmath>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr float pageWidth = 280;
constexpr float tunnelY = 190;
constexpr float plateY = 72;
constexpr float playY = 256;
// Centre of the fold button, and the place where the two buttons behind it rest while folded.
constexpr Vec2 foldOut{445, 295};
constexpr Millis pageTurn = 500ms;
constexpr Millis tapPause = 1000ms;
// Well under the 20 points that turn a page: a touch that moved 12 points sideways is neither a
// tap nor a swipe.
constexpr float tapSlop = 6;  // points a tap may move

// Tunnel 1 lies at 240 on the strip, tunnel 3 at 240 + 280 * 2 = 800. turnTo() shifts the strip
// left by the same 280 per page, which brings the chosen panel to 240, the middle of the stage.
float tunnelX(int n) {
    return 240 + pageWidth * static_cast<float>(n - 1);
}

// Seeds the run's stored data at the map's first build, and shows the privacy intro until the
// ads consent has been answered.
void firstBuildOfRun(Game& game) {
    AppState& app = game.app;
    // gameLoad moves from firstEntry to built here and on to entered in show(), so a later build
    // in the same run skips all of this.
    if (app.gameLoad != GameLoad::firstEntry) return;
    // Seeding goes first because the lines below read the stored data.
    seedStoredData(game);
    const KpData& kp = *game.saves.kpData;
    app.IsGDPRAccepted = kp.PersonalizedSelected;
    // One missing flag is enough to bring the intro up.
    if (!kp.GDPRPopupLanuch || !kp.PersonalizedEnabled) game.consent.personalizeYourExperience(game);
    app.todayDate = game.getDeviceTime().substr(0, 10);
    app.gameLoad = GameLoad::built;
}

// Runs when the map is left or covered by an overlay, whichever happens first. The flag lives in
// the app state, so later calls do nothing, even from a rebuilt map.
void startAdsOnce(Game& game) {
    if (game.app.isAdNetworkInitialized) return;
    game.app.isAdNetworkInitialized = true;
    game.ads.initAdNetworks();
}

// The stars of the tunnel's played levels.
int starTotal(Game& game, int tunnel) {
    int sum = 0;
    // A record with a zero totalRetry adds nothing, whatever stars it holds.
    for (const LevelRecord& r : game.db.tunnelLevels(tunnel))
        if (r.totalRetry > 0) sum += r.totalStar;
    return sum;
}

}  // namespace

TunnelMap::TunnelMap(Menus& menus) : menus_(menus), game_(menus.game) {}

TunnelMap::~TunnelMap() = default;

void TunnelMap::create(const SceneEvent& e) {
    // The map starts afresh after it was dropped (by the settings opened over another screen),
    // which also ends a hold on the free-coins button left by an unlock popup the back key closed.
    if (e.firstEntry) menus_.flagfreecoinBtn = false;
    firstBuildOfRun(game_);
    auto& audio = game_.audio;
    // Set before the music starts, so that it begins at the stored volume.
    audio.setVolume(menuMusicChannel, static_cast<float>(game_.saves.gameData->Volume));
    game_.playSound(Sound::mainBGSound, {.loops = -1, .channel = menuMusicChannel});
    audio.reserveChannels(reservedChannels);

    strip_ = view().add<Group>();
    // Four tiles cover 0 to 1920 on the strip. The last page shifts it by 1120, so the stage then
    // shows up to 1600 and the backdrop doesn't run out.
    for (int i = 0; i < 4; ++i)
        picture(*strip_, "image/episode/back-repeat-part.png", {240 + 480.f * static_cast<float>(i), 160},
                Vec2{480, 320});
    layDecoration();
    for (int n = 1; n <= totalEpisode; ++n) layTunnel(n);
    layComingSoon();
    // Needs the tunnels laid, since its delayed steps use their entries in tunnels_. What is laid
    // after it would lie over its blocker, which is why the blocker is raised at the end.
    handOver();
    picture(view(), "image/episode/light-Left.png", {45, 105}, Vec2{90, 130});
    picture(view(), "image/episode/right-Left.png", {435, 105}, Vec2{90, 130});
    picture(view(), "image/episode/shadow-stage.png", {240, 160}, Vec2{480, 320});
    layButtons();
    // Nothing on the map takes a touch while its unlock popup is on the way.
    if (blocker_) blocker_->toFront();
}

void TunnelMap::layDecoration() {
    picture(view(), "image/episode/top-border.png", {240, 22}, Vec2{480, 44});
    // Two water strips drift left without end, the one that has left the stage going round again.
    std::array<Ref<Image>, 2> water{picture(view(), "image/episode/water.png", {240, 298}, Vec2{480, 44}),
                                    picture(view(), "image/episode/water.png", {720, 298}, Vec2{480, 44})};
    // A quarter point every 20ms makes about 12 points a second. The timer is bound to the scene's
    // lifetime, and each strip is checked before it is moved.
    game_.runtime.scheduler().every(
        20ms,
        [water] {
            for (const auto& strip : water) {
                if (!strip) continue;
                strip->setX(strip->x() - 0.25f);
                // At 713 the strip's left edge is at 473, level with the other strip's right edge
                // or a few points inside it, so no gap opens between them.
                if (strip->x() + 240 < 0) strip->setX(713);
            }
        },
        lifetime());
}

// Tunnel n, counted from 1, fills entry n - 1 of tunnels_, which holds four, so totalEpisode must
// not exceed 4. The play sign and the lock board are both made for every tunnel and only their
// visibility differs; a paid unlock can thus swap them without a rebuild.
void TunnelMap::layTunnel(int n) {
    const LevelData& progress = *game_.saves.levelData;
    Tunnel& t = tunnels_.at(static_cast<std::size_t>(n - 1));
    t.locked = !tunnelOpen(progress, n);
    const float x = tunnelX(n);
    auto& stage =
        picture(*strip_, fmt::format("image/episode/stage_{}.png", n), {x, tunnelY}, Vec2{224, 184});
    t.stage = stage;
    auto& play = picture(*strip_, "image/episode/play.png", {x, playY}, Vec2{100, 46});
    t.play = play;
    auto& board =
        picture(*strip_, n % 2 == 0 ? "image/episode/close_wooden.png" : "image/episode/close_wooden1.png",
                {x, playY}, Vec2{120, 56});
    t.lockBoard = board;
    play.setVisible(!t.locked);
    board.setVisible(t.locked);

    // The plate hangs from its top centre, about which it rocks.
    auto& plate = strip_->add<Group>();
    // The 60-high plate picture is centred 30 below the group's origin, which puts the origin on
    // its top edge.
    plate.setPosition({x, plateY - 30});
    picture(plate, "image/episode/stage.png", {0, 30}, Vec2{150, 60});
    auto& label =
        plate.add<BitmapText>(std::string(tuunelfont), fmt::format("Tunnel {}", n), TextAlign::Center);
    label.setScale(fitScale(label.width(), 0.75f * 0.6f, 120));
    // An open tunnel's name sits 8 points higher to leave room for the star line at 42.
    label.setPosition({0, t.locked ? 30.f : 22.f});
    t.plate = plate;
    if (!t.locked) {
        // Kept for openUnlockPopup(), which shows the stars of the tunnel before. A locked tunnel
        // stays at 0.
        t.stars = starTotal(game_, n);
        picture(plate, "image/episode/stage-star.png", {-22, 42}, Vec2{14, 14});
        auto& total = plate.add<Text>(fmt::format("{}/90", t.stars),
                                      TextStyle{std::string(fontName), 11, TextAlign::Center});
        total.setPosition({6, 42});
    }
}

void TunnelMap::layComingSoon() {
    // The fifth page, at 240 + 280 * 4 = 1360. It has no entry in tunnels_, so tapAt() finds
    // nothing to open there.
    const float x = tunnelX(5);
    picture(*strip_, "image/episode/stage_5.png", {x, tunnelY}, Vec2{224, 184});
    auto& plate = strip_->add<Group>();
    plate.setPosition({x, plateY - 30});
    picture(plate, "image/episode/stage.png", {0, 30}, Vec2{150, 60});
    float y = 20;
    for (const char* word : {"Coming", "soon"}) {
        auto& text = plate.add<BitmapText>(std::string(tuunelfont), word, TextAlign::Center);
        text.setScale(0.42f);
        text.setPosition({0, y});
        y += 20;
    }
    comingSoonPlate_ = plate;
}

void TunnelMap::layButtons() {
    const std::array<std::pair<const char*, std::function<void()>>, 2> buttons{{
        {"image/episode/Big-setting.png",
         [this] {
             game_.app.popupFlag = true;
             scenes().showOverlay("setting", {.isModal = true});
         }},
        {"image/episode/rate-us.png", [this] { rateUs(); }},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& holder = view().add<Group>();
        holder.setPosition(foldOut);
        holder.setAlpha(0);
        // The settings button, first in the list, takes 1500ms to answer again; the rating button
        // takes 1000ms.
        const auto rearm = i == 0 ? 1500ms : 1000ms;
        auto& button = holder.add<GuardedButton>(
            ButtonLook{
                .label = {}, .picture = "image/episode/leader-board.png", .centre = {0, 0}, .size = {36, 36}},
            Guard::make(game_.runtime.scheduler(), rearm), [this, action = buttons[i].second] {
                game_.playSound(Sound::tapSound);
                action();
            });
        picture(button, buttons[i].first, {0, 0}, Vec2{24, 24});
        folded_.at(i) = holder;
    }
    ButtonStyle foldLook;
    foldLook.id = "otherButtonsContainer";
    foldLook.defaultFile = "image/episode/TW-and-Setting-button.png";
    foldLook.size = {40, 40};
    foldLook.onRelease = [this](const ButtonEvent&) { toggleFoldOut(); };
    // Added after the two holders, so it covers them while they are folded at the same spot.
    auto& fold = view().add<Button>(foldLook);
    fold.setPosition(foldOut);
    picture(fold, "image/episode/Small-setting-icon.png", {0, 0}, Vec2{24, 24});
    layFreeCoinsButton();
    displaySpotAd(menus_.social, view(), Vec2{30, 285});
}

void TunnelMap::layFreeCoinsButton() {
    // The reference is kept so that overlayEnded() can take the button away and lay a new one.
    freeCoins_ = Ref<Group>(freeCoinsButton(menus_.economy, view(), {55, 25}, BonusContext::menu));
}

void TunnelMap::toggleFoldOut() {
    game_.playSound(Sound::tapSound);
    unfolded_ = !unfolded_;
    for (std::size_t i = 0; i < folded_.size(); ++i) {
        if (!folded_[i]) continue;
        TransitionSpec move;
        // Unfolded, the settings button rises from 295 to 255 and the rating button to 215.
        move.y = unfolded_ ? foldOut.y - 40.f * static_cast<float>(i + 1) : foldOut.y;
        move.alpha = unfolded_ ? 1.f : 0.f;
        move.time = 300ms;
        folded_[i]->transition(move);
    }
}

void TunnelMap::rateUs() {
    if (!game_.checkInternet()) {
        popIn(connectionErrorScreen(game_), 200ms);
        return;
    }
    // Recorded before the store page opens, whether or not the link then succeeds.
    game_.saves.kpData.edit().rateUsCount = true;
    (void)game_.services.links.open(game_.services.settings.storePages.main);
}

// Goes on from a finished tunnel to the next one. currEpisode is still the finished tunnel here:
// with 2 finished, next is 3, and after the last tunnel there is nothing to do.
void TunnelMap::handOver() {
    AppState& app = game_.app;
    if (!app.UnlockEpisode) return;
    // Cleared at once, so that another build of the map doesn't repeat the hand-over.
    app.UnlockEpisode = false;
    const int next = app.currEpisode + 1;
    if (next > totalEpisode) return;
    if (!tunnelOpen(*game_.saves.levelData, next)) {
        // The tunnel just finished lacks the stars for the next: its unlock popup, shortly.
        auto& blocker = view().add<Rectangle>(480.f, 320.f);
        blocker_ = blocker;
        blocker.setPosition({240, 160});
        blocker.setAlpha(0);
        blocker.setHitTestableWhenTransparent(true);
        swallowInput(blocker);
        // The popup comes after 500ms, and the blocker stays 500ms more, so touches can't reach
        // the map while the popup is coming in.
        blocker.after(500ms, [this, next, b = Ref<Rectangle>(blocker)] {
            game_.app.currEpisode = next;
            openUnlockPopup(next);
            if (b)
                b->after(500ms, [b] {
                    if (b) b->removeSelf();
                });
        });
        return;
    }
    // The stars opened it: straight on to its levels, after a moment's wait.
    leaving_ = true;
    waiting_ = std::make_unique<ActivityIndicator>(game_.runtime.stage(), game_.runtime.input());
    waiting_->show();
    game_.runtime.scheduler().after(
        2000ms,
        [this, next] {
            waiting_->hide();
            goToLevels(next);
        },
        lifetime());
}

void TunnelMap::show(Phase phase, const SceneEvent&) {
    if (phase != Phase::Did) return;
    AppState& app = game_.app;
    listenForSwipes();
    // On the run's first entry the map starts from the highest open tunnel. No tunnel above that
    // one is open, so nextIfOpen settles on the tunnel itself.
    if (app.gameLoad != GameLoad::entered) {
        app.currEpisode = highestOpenTunnel(*game_.saves.levelData);
        app.selectLevelFlag = SelectLevelFlag::nextIfOpen;
        app.gameLoad = GameLoad::entered;
    }
    if (app.currEpisode > 0) {
        const int page = mapPageAtEntry(app.selectLevelFlag, app.currEpisode, *game_.saves.levelData);
        // Used up by this entry. With none the answer is page 1, and the strip is left where it
        // stands.
        app.selectLevelFlag = SelectLevelFlag::none;
        if (page != 1) turnTo(page);
    }
    // Paired with giveBackKey() in hide().
    takeBackKey(game_, *this, [this] { backKey(); });
}

void TunnelMap::listenForSwipes() {
    strip_->onTouch = [this](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            swipeStart_ = e.position.x;
            // Focus keeps the rest of the touch coming to the strip even when the finger leaves
            // it, so the end of a swipe isn't lost.
            e.setFocus(strip_.get());
            return true;
        }
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
            e.setFocus(nullptr);
            // A touch that ends where it began taps the tunnel under it. Taps are told apart here,
            // from the same touch as the swipe, so that a tap that closed a popup above never
            // reaches a tunnel.
            if (e.phase == TouchPhase::Ended && std::abs(e.position.x - e.start.x) <= tapSlop &&
                std::abs(e.position.y - e.start.y) <= tapSlop) {
                tapAt(e.position);
                return true;
            }
            // Only swipes are held back here; taps have been dealt with above. page_ changes when
            // a slide ends, so a swipe during the slide would count from the old page.
            if (moving_ || swipeLock_) return true;
            // A touch from 300 to 250 gives -50 and moves one page on. A cancelled touch may turn
            // the page too, but it is never taken for a tap.
            const int page = pageAfterSwipe(page_, e.position.x - swipeStart_);
            if (page != page_) turnTo(page);
        }
        return true;
    };
}

// Slides the strip to a page: page 3 puts it at -560. The direction is worked out before page_
// changes, because the plate's first swing depends on it.
void TunnelMap::turnTo(int page, Millis time) {
    const bool forward = page > page_;
    moving_ = true;
    TransitionSpec slide;
    slide.x = -pageWidth * static_cast<float>(page - 1);
    slide.time = time;
    game_.runtime.transitions().to(*strip_, slide, lifetime()).then([this, page, forward] {
        moving_ = false;
        page_ = page;
        rock(page, forward);
    });
}

// Swings the page's plate 5 degrees one way, 5 the other and back to rest, 200ms each. Every step
// checks the plate again, as it may have gone while the last one ran.
void TunnelMap::rock(int page, bool forward) {
    Ref<Group> plate =
        page <= totalEpisode ? tunnels_.at(static_cast<std::size_t>(page - 1)).plate : comingSoonPlate_;
    if (!plate) return;
    const float swing = forward ? 5.f : -5.f;
    TransitionSpec first{.rotation = swing, .time = 200ms};
    plate->transition(first).then([plate, swing] {
        if (!plate) return;
        plate->transition({.rotation = -swing, .time = 200ms}).then([plate] {
            if (plate) plate->transition({.rotation = 0.f, .time = 200ms});
        });
    });
}

void TunnelMap::tapAt(Vec2 point) {
    for (int n = 1; n <= totalEpisode; ++n) {
        const Tunnel& t = tunnels_.at(static_cast<std::size_t>(n - 1));
        // The play sign is hidden on a locked tunnel, so the tap then falls to the stage picture.
        // Both are centred on the same x, so tapTunnel() decides alike for either.
        for (const Ref<Image>& part : {t.play, t.stage}) {
            if (!part || !part->isVisible()) continue;
            if (part->contentBounds().contains(point)) return tapTunnel(n, *part);
        }
    }
}

void TunnelMap::tapTunnel(int n, const DisplayObject& tapped) {
    if (leaving_ || tapsOff_) return;
    const Rect box = tapped.contentBounds();
    const float x = box.x + box.width / 2;
    // Neighbouring panels are centred 280 away, at -40 and 520, and fall outside this range. The
    // check precedes the pause below, so a tap on a neighbour doesn't silence the map.
    if (x <= 50 || x >= 440) return;  // only the tunnel in view answers
    game_.playSound(Sound::episodeTapSound);
    // The one-second pause outlasts the 300ms pulse in goToLevels(), which sets leaving_ only when
    // the pulse is over; a second tap can't start a second departure.
    tapsOff_ = true;
    tapsTimer_ = {};
    game_.runtime.scheduler().after(
        tapPause, [this] { tapsOff_ = false; }, tapsTimer_);
    Tunnel& t = tunnels_.at(static_cast<std::size_t>(n - 1));
    if (!t.locked) {
        // Stops swipes from moving the strip while the map is being left.
        swipeLock_ = true;
        goToLevels(n);
        return;
    }
    // No record of the last level counts as 0 stars, which leads to the note and not the popup.
    const auto previousLast = game_.db.level(lastLevelOf(n - 1));
    const int stars = previousLast ? previousLast->totalStar : 0;
    if (lockedTunnelAnswer(*game_.saves.levelData, n, stars) == LockedTunnelAnswer::unlockPopup) {
        game_.app.currEpisode = n;
        openUnlockPopup(n);
    } else {
        popIn(showAlert(game_, "OOPS!", {"Please Complete The Previous", "Tunnel To Unlock This Tunnel."}));
    }
}

// n must be at least 2, since the tunnel before is entry n - 2: for tunnel 3 that is entry 1.
// lockedTunnelAnswer() never picks the popup for tunnel 1.
void TunnelMap::openUnlockPopup(int n) {
    game_.app.popupFlag = true;
    // Keeps overlayEnded() from laying a new free-coins button over the popup, for instance after
    // the shop closes. The popup's own buttons release it.
    menus_.flagfreecoinBtn = true;
    const int previousStars = tunnels_.at(static_cast<std::size_t>(n - 2)).stars;
    // Runs after a paid unlock and opens the tunnel in place: the next tap on it takes the open
    // branch of tapTunnel().
    popIn(UnlockEpisodeScreen(menus_, n, previousStars, [this, n] {
        Tunnel& t = tunnels_.at(static_cast<std::size_t>(n - 1));
        t.locked = false;
        if (t.lockBoard) t.lockBoard->setVisible(false);
        if (t.play) t.play->setVisible(true);
    }));
}

// Pulses the play sign, then leaves: 100ms growing, 100ms waiting, 100ms shrinking and a last
// 100ms before the cross-fade. currEpisode is set before the scene change.
void TunnelMap::goToLevels(int n) {
    Tunnel& t = tunnels_.at(static_cast<std::size_t>(n - 1));
    auto leave = [this, n] {
        leaving_ = true;
        game_.app.currEpisode = n;
        game_.runtime.scheduler().after(
            100ms,
            [this] { scenes().gotoScene("selectLevel", {.effect = Effect::CrossFade, .time = 1000ms}); },
            lifetime());
    };
    // Without a visible play sign there is nothing to pulse, and the map leaves straight away.
    if (!t.play || !t.play->isVisible()) return leave();
    Ref<Image> play = t.play;
    play->transition({.xScale = 1.1f, .yScale = 1.1f, .time = 100ms}).then([play, leave] {
        if (!play) return;
        play->transition({.xScale = 1.f, .yScale = 1.f, .time = 100ms, .delay = 100ms}).then(leave);
    });
}

void TunnelMap::backKey() {
    if (!game_.saves.kpData->GDPRPopupLanuch) return;  // nothing before the consent is answered
    // The callback holds the game and not the map, so it doesn't depend on this scene.
    popIn(QuitGameAlert(game_, [&game = game_] { game.runtime.requestExit(); }), 200ms);
}

void TunnelMap::hide(Phase phase) {
    if (phase != Phase::Will) return;
    startAdsOnce(game_);
    giveBackKey(game_);
}

void TunnelMap::overlayBegan(const OverlayEvent&) {
    startAdsOnce(game_);
    game_.app.popupFlag = true;
    markOverlay(game_, *this);
}

void TunnelMap::overlayEnded(const OverlayEvent&) {
    game_.app.popupFlag = false;
    unmarkOverlay(game_);
    if (menus_.resetGame) {
        // Cleared before the change of scene, so that the reset is answered once.
        menus_.resetGame = false;
        scenes().gotoScene("menu");
        return;
    }
    // A fresh free-coins button, with what the overlay may have changed; not while an unlock
    // popup is up, which lies above it.
    if (freeCoins_ && !menus_.flagfreecoinBtn) {
        freeCoins_->removeSelf();
        layFreeCoinsButton();
    }
}

}  // namespace gw
