/*
 * Runs the two rescue popups, both of which pause play before they are built and write the turn's
 * flags for the answer given. The powers question is settled in its two button handlers. The
 * buy-saws rescue keeps its state in a shared BuySaws object, which the clock, the buttons and the
 * ad callbacks all work on. When an alert or the shop opens from it, control comes back through
 * afterAlert; a video reports through onRescueReward and onAdClosed. Answers that give saws apply
 * the flags and start physics first, and hand out the saws last.
 */
#include "results/rescue.h"

#include "core/alerts.h"
#include "core/events.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "engine/scenes/scene_manager.h"
#include "results/rescue_rules.h"
#include "results/result_pieces.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kRescueMusic = 7;  // the rescue's own channel, silenced by every answer
constexpr int kGameplayMusic = 2;

// Called before the popup is built, so play already stands still when the level fades it in.
void pausePlay(Game& game, const LevelHooks& hooks) {
    game.runtime.physics().pause();
    hooks.flags({.pauseFlag = true});
}

// Moves the arrow down 20 and back, 750 ms each way, then starts itself again. Each step tests the
// reference, which ends the loop once the arrow is gone.
void bob(DisplayObject& arrow, float top) {
    arrow.transition({.y = top + 20, .time = 750ms}).then([a = Ref<DisplayObject>(arrow), top] {
        if (!a) return;
        a->transition({.y = top, .time = 750ms}).then([a, top] {
            if (a) bob(*a, top);
        });
    });
}

BitmapText& lettering(Group& parent, std::string_view font, std::string text, Vec2 at, Vec2 scale) {
    auto& t = parent.add<BitmapText>(std::string(font), std::move(text), TextAlign::Center);
    t.setScale(scale.x, scale.y);
    t.setPosition(at);
    return t;
}

// One buy-saws rescue from its build until it is answered. While an alert, the shop or a video
// opened from it is up, the rescue waits with its clock stopped and its answers held.
struct BuySaws : std::enable_shared_from_this<BuySaws> {
    Game& game;
    // A copy, because answers come long after the builder's argument may have gone out of scope.
    LevelHooks hooks;
    Ref<Group> group;
    Ref<Text> clock;
    int countdown = kCountdownStart;
    bool locked = false;     // an answer has begun, or something opened from the rescue is up
    bool shortfall = false;  // the shortfall alert, or the shop behind it, is up
    bool waiting = false;    // the after-alert step is still to run
    Ref<Group> alert;        // what the rescue waits on, while it is on screen
    // The pulse timer is set only when the popup has a video button.
    TimerHandle countDownTimer, pulseTimer;

    BuySaws(Game& g, LevelHooks h) : game(g), hooks(std::move(h)) {}

    // The part shared by the answers that end the rescue. It leaves play as it is: buying and the
    // paid video start it themselves, and skipping hands over to the game-over hook.
    void close() {
        game.stopSound(kRescueMusic);
        countDownTimer.cancel();
        pulseTimer.cancel();
        if (group) game.popups.close(*group);
    }
    void tick() {
        --countdown;
        // The sound plays down to and including 0. From 1 a tick gives 0 with a sound; one more
        // would give -1, silent, with the clock still showing 0. Running out answers nothing, so
        // the offer stays open.
        if (countdown >= 0) game.playSound(Sound::rescueCountdownSound);
        if (clock) clock->setText(std::to_string(std::max(countdown, 0)));
    }
    void purchase() {
        // Paying comes first: unless the gems are really spent, nothing is closed, flagged or
        // given.
        if (!game.wallet.spend(Currency::gems, kRescuePrice)) return;
        close();
        // The flags and the physics start come before the saws, so that the launcher is readied in
        // a turn that is already running again.
        hooks.flags(rescueFlags(RescueAnswer::bought));
        game.runtime.physics().start();
        game.runtime.events().send(Resume{});
        if (hooks.giveSawsOnRescue) hooks.giveSawsOnRescue(Rescue::gemsPurchase);
    }
    // Waits on `opened`: however it closes, the rescue counts again (or buys, after the shop).
    void waitOn(Group& opened) {
        alert = opened;
        waiting = true;
    }
    void afterAlert() {
        // One alert can end here twice, through its own callback and through the frame watch. The
        // first call clears the mark and the second does nothing.
        if (!waiting) return;
        waiting = false;
        alert = {};
        // Back from a shortfall with enough gems, the purchase goes through without a second
        // press. At a price of 5, returning with 6 buys, while returning with 2 goes on below.
        // Closing a video alert never buys, however many gems there are, because only buy sets
        // shortfall.
        if (shortfall && game.wallet.gems() >= kRescuePrice) {
            shortfall = false;
            purchase();
            return;
        }
        shortfall = false;
        if (group) group->toFront();
        // Still unanswered: the clock goes on from where it stopped, and clearing the lock lets
        // the buy and skip buttons work again.
        countDownTimer.resume();
        locked = false;
        hooks.flags({.doNotCall = true});
    }
    // Closing an alert or the shop by the back key, or by anything but its own buttons, must not
    // leave the rescue waiting for good.
    void watchAlerts() {
        // Call this only once the group is set and the object is held by a shared pointer, as
        // rescueScreen does, since both the lifetime and the weak pointer depend on it. The watch
        // ends with the popup.
        auto& scenes = game.runtime.scenes();
        game.runtime.scheduler().eachFrame(
            [self = weak_from_this(), &scenes] {
                auto s = self.lock();
                // An alert that has gone is not yet the end of the wait: the shop may be up as an
                // overlay, or a scene change may be under way. Only when none of these holds does
                // the rescue go on.
                if (!s || !s->waiting || s->alert || scenes.overlay() || scenes.busy()) return;
                s->afterAlert();
            },
            group->lifetime());
    }
    std::function<void()> after() {
        // Held weakly, so an alert that outlasts the rescue neither keeps it alive nor calls into
        // it.
        return [self = weak_from_this()] {
            if (auto s = self.lock()) s->afterAlert();
        };
    }

    void buy() {
        locked = true;
        // With enough gems the clock needs no pausing, as the purchase closes the rescue and
        // cancels it.
        if (game.wallet.gems() >= kRescuePrice) return purchase();
        // Marks this wait as one about gems, which is what allows afterAlert to complete the
        // purchase.
        shortfall = true;
        game.stopSound(kRescueMusic);
        hooks.flags({.doNotCall = true});
        countDownTimer.pause();
        NotEnoughOptions options;
        options.afterAlert = after();
        waitOn(popIn(notEnoughAlert(game, Currency::gems, options)));
    }
    void video() {
        // Connection and ad are looked at again on each press, since either may have been lost
        // after the button was put up.
        game.checkInternet();
        locked = true;
        game.stopSound(kRescueMusic);
        countDownTimer.pause();
        if (!game.app.internet) {
            waitOn(growIn(connectionErrorScreen(game, after())));
        } else if (game.ads.isLoaded(AdKind::rewardedVideo)) {
            // This way does not use waitOn: no alert is up, and the outcome arrives through the ad
            // callbacks.
            game.audio.pause(kGameplayMusic);
            game.ads.showRewardedVideo(VideoReward::rescueSaw);
        } else {
            waitOn(popIn(showAlert(game, "Note", {"Unable To Load Video.", "Please Try Again Later!"},
                                   AlertKind::note, after())));
        }
    }
    void onRescueReward() {
        locked = true;
        close();
        hooks.flags(rescueFlags(RescueAnswer::videoPaid));
        game.runtime.physics().start();
        // Stock is read now and not when the popup opened. If no saw or power can be used, the
        // pause button pulses; that is asked for before the saws are given, because readying a saw
        // is what ends the pulse.
        const PowerStock stock = hooks.powers ? hooks.powers() : PowerStock{};
        if (nothingUsable(*game.saves.kpData, *game.saves.gameData, stock))
            LevelHooks::call(hooks.pulsePauseButton);
        game.runtime.events().send(Resume{});
        locked = false;
        if (hooks.giveSawsOnRescue) hooks.giveSawsOnRescue(Rescue::watchVideo);
    }
    // Puts the rescue back to waiting for an answer. Any reward for the video comes separately,
    // through onRescueReward.
    void onAdClosed() {
        locked = false;
        countDownTimer.resume();
    }
    // Sends no Resume and gives no saws: the flags are written, then the level's game-over hook
    // takes over.
    void skip() {
        locked = true;
        close();
        hooks.flags(rescueFlags(RescueAnswer::skipped));
        LevelHooks::call(hooks.gameOver);
    }
};

// The offer on the buy button: the saws it buys at its upper left, the price at its upper right.
void offerBadges(Group& button, Game& game) {
    // The picture follows the unlock, hammer saws or plain ones, while the count shown stays 3.
    // Positions are relative to the button.
    if (offersHammerSaws(*game.saves.gameData)) {
        auto& saw = button.add<Image>("image/rescue/hammer.png", Vec2{36, 37});
        saw.setPosition({-40, -32});
        lettering(button, titleFont, "3", {-16, -30}, {0.25f, 0.25f});
    } else {
        auto& saw = button.add<Image>("image/power/normal.png", Vec2{32.5f, 33.5f});
        saw.setPosition({-40, -32});
        lettering(button, "inAppPriceFont", "3", {-16, -30}, {0.3f, 0.3f});
    }
    auto& gem = button.add<Image>("image/rescue/Gems.png", Vec2{21.5f, 20});
    gem.setPosition({28, -30});
    // Taken from the same constant that purchase spends, so the price shown and the price charged
    // cannot drift apart.
    lettering(button, titleFont, std::to_string(kRescuePrice), {46, -30}, {0.25f, 0.25f});
}

}  // namespace

Group& rescueScreen1(Game& game, int target, const LevelHooks& hooks) {
    pausePlay(game, hooks);
    Popup popup(game, "rescueScreen1");
    auto& dim = popup.picture("image/power/rescue-screen_transparency-Bg.png", {240, 160}, Vec2{480, 320});
    dim.setAlpha(0.7f);
    // This picture is used in place of the usual backdrop, so it has to keep touches from reaching
    // the level itself.
    swallowInput(dim);
    popup.panel("image/power/rescue-screen-bord.png", {240, 150}, {231, 115});
    // Without the hook the HUD's stock counts as zero, and the saved saws alone decide the
    // wording.
    const PowerStock stock = hooks.powers ? hooks.powers() : PowerStock{};
    const bool purchase = nothingInStock(*game.saves.kpData, stock);
    const float size = purchase ? 15.f : 18.f;
    popup.lines({purchase ? "Would you like to Purchase" : "Would You Like To Use", " Powers?"},
                {size, kBlack, 240, 122, 22});
    auto& arrow = popup.picture("image/power/red-arrow.png", {arrowX(target), 250}, Vec2{33, 52});
    bob(arrow, 250);

    const Ref<Group> group(popup.group());
    // The two pictures are each other's: Yes wears the red one, as it always has.
    popup.button({"Yes", "image/quit/no.png", {195, 186}, {60, 41}, 0.95f, 0.7f}, popup.guard(1000ms),
                 [&game, group, hooks] {
                     hooks.flags(rescueFlags(RescueAnswer::usePowers));
                     game.runtime.physics().start();
                     if (group) game.popups.close(*group);
                     game.runtime.events().send(Resume{});
                 });
    auto& no = popup.button({"No", "image/quit/yes.png", {285, 186}, {60, 41}, 0.95f, 0.7f},
                            popup.guard(1000ms), [&game, group, hooks] {
                                // No lifts the pause and resumes play before it calls the
                                // game-over hook, so the level logic does not start its ending
                                // from a paused state.
                                if (group) game.popups.close(*group);
                                game.runtime.physics().start();
                                hooks.flags(rescueFlags(RescueAnswer::declinePowers));
                                game.runtime.events().send(Resume{});
                                LevelHooks::call(hooks.gameOver);
                            });
    // The back key counts as No, and so leads to the end of the attempt rather than back to play.
    return popup.push([n = Ref<GuardedButton>(no)] {
        if (n) n->trigger();
    });
}

Group& rescueScreen(Game& game, const LevelHooks& hooks) {
    pausePlay(game, hooks);
    // The button handlers share ownership of this object, while the timer, the gates and the ad
    // callbacks hold it weakly. It therefore lasts as long as the buttons do, and late callbacks
    // find nothing to act on.
    auto rescue = std::make_shared<BuySaws>(game, hooks);
    Popup popup(game, "rescueScreen");
    rescue->group = popup.group();
    popup.backdrop(0.9f, {640, 480});
    popup.panel("image/rescue/back.png", {240, 160}, {258, 200});
    auto& title = lettering(popup.group(), "patua4red", "Out Of Saws To Fire", {128, 80}, {0.6f, 0.6f});
    title.setAnchor({0, 0.5f});
    popup.picture("image/rescue/midel-bord.png", {240, 122}, Vec2{274, 47});
    popup.picture("image/rescue/time.png", {240, 118}, Vec2{68, 56});
    rescue->clock = popup.text(std::to_string(kCountdownStart), 20, kBlack, {240, 122});
    rescue->countDownTimer = popup.group().every(
        1000ms,
        [r = std::weak_ptr(rescue)] {
            if (auto s = r.lock()) s->tick();
        },
        kCountdownTicks);

    // Decided once, as the popup is built. Without a connection or a loaded ad there is no video
    // button, and buy and skip move from x 178 to the middle at 240.
    const bool withVideo = game.app.internet && game.ads.isLoaded(AdKind::rewardedVideo);
    const float buyX = withVideo ? 178.f : 240.f;
    // Buying and skipping wait while anything opened from the rescue is up.
    auto held = [rescue](std::shared_ptr<Guard> guard) {
        guard->setGate([r = std::weak_ptr(rescue)] {
            auto s = r.lock();
            return s && !s->locked;
        });
        return guard;
    };
    auto& buy = popup.button({"", "image/rescue/continue-Play.png", {buyX, 200}, {112, 37}},
                             held(popup.guard(2000ms)), [rescue] { rescue->buy(); });
    lettering(buy, titleFont, "Get more Saws", {0, 0}, {0.25f, 0.25f});
    offerBadges(buy, game);
    auto& skip = popup.button({"", "image/rescue/skipbutton.png", {buyX, 240}, {80, 33}},
                              held(popup.guard(2000ms)), [rescue] { rescue->skip(); });
    if (withVideo) {
        auto& video = popup.button({"", "image/rescue/Get_Exra.png", {302, 200}, {116, 37}},
                                   popup.guard(1000ms), [rescue] { rescue->video(); });
        // Clear of the camera drawn at the picture's left end.
        lettering(video, "inAppPriceFont", "Watch Video", {10, 0}, {0.26f, 0.3f});
        addShine(video, {116, 37});
        pulse(video);
        // The handle is kept so that close can stop the pulsing before the popup goes.
        rescue->pulseTimer = video.every(2500ms, [v = Ref<GuardedButton>(video)] {
            if (v) pulse(*v);
        });
    }
    auto& group = popup.group();
    group.setScale(1.1f);
    // Scaling about the origin would carry the centre from (240, 160) to (264, 176); the offset of
    // (-24, -16) brings it back.
    group.setPosition(Vec2{240, 160} * (1 - 1.1f));
    // Both ad callbacks are tied to the popup's lifetime, so a later video does not reach a rescue
    // that is over.
    game.ads.setRewardAction(
        VideoReward::rescueSaw,
        [r = std::weak_ptr(rescue)] {
            if (auto s = r.lock()) s->onRescueReward();
        },
        group.lifetime());
    game.ads.setOnAdClosed(
        [r = std::weak_ptr(rescue)] {
            if (auto s = r.lock()) s->onAdClosed();
        },
        group.lifetime());
    rescue->watchAlerts();
    stayBeneathOverlays(game, group);
    // The rescue lives as long as its popup: its buttons hold it.
    return popup.push([s = Ref<GuardedButton>(skip)] {
        if (s) s->trigger();
    });
}

}  // namespace gw
