/*
 * Builds the popup that lists ways to get coins and the overlay in which two social tasks are
 * carried out and paid. In the overlay a tap on a row runs the row's act, which opens a page and,
 * a second later, saves the task's flag, pays through paySocialTask, switches the row to its done
 * state and shows an alert. The saved flags decide when the overlay is next built which rows still
 * have a button. Both screens use callbacks that run after a delay, so groups and buttons are
 * reached through Refs and tested first.
 */
#include "social/sharing.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "core/toasts.h"
#include "economy/economy.h"
#include "economy/hourly_bonus_button.h"
#include "engine/scenes/scene_manager.h"
#include "social/connection.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(60, 40, 20);
// The balance at which the coin goal is unlocked, compared after the pay has been added.
constexpr int goalCoins = 5000;

struct TaskRow {
    const char* icon;
    const char* label;
    const char* arrow;
};

// One task row of the overlay: its button, or its done state with the tick. `act` gets what turns
// the row to its done state once the task is paid.
void taskRow(Popup& popup, float y, const char* text, bool done,
             std::function<void(std::function<void()>, const std::shared_ptr<Guard>&)> act) {
    // The label is anchored at its left edge and then moved to x 115, so that labels of different
    // lengths start in one column.
    auto& label = popup.text(text, 15, kInk, {0, y}, {}, 175);
    label.setAnchor({0, 0.5f});
    label.setX(115);
    auto& doneState = popup.group().add<Group>();
    doneState.add<Image>("image/episode/twdesable.png", Vec2{64, 30}).setPosition({355, y});
    doneState.add<Image>("image/episode/Right.png", Vec2{20, 18}).setPosition({355, y});
    doneState.setVisible(done);
    // A finished row gets no button at all, only the tick built above, so it cannot be paid again.
    if (done) return;
    auto guard = popup.guard(std::nullopt);
    // markDone has to hide a button that does not exist yet. The shared Ref starts empty and is
    // filled when the button is added below, and markDone reads it only when it runs.
    auto button = std::make_shared<Ref<GuardedButton>>();
    auto markDone = [d = Ref<Group>(doneState), button] {
        if (*button) (*button)->setVisible(false);
        if (d) d->setVisible(true);
    };
    *button = popup.group().add<GuardedButton>(
        ButtonLook{
            .label = {}, .picture = "image/episode/twenable.png", .centre = {355, y}, .size = {64, 30}},
        guard, [&game = popup.game(), act, markDone, guard] {
            // act receives the guard as well as markDone, so that a task that could not start can
            // free the button for another try.
            game.playSound(Sound::tapSound);
            act(markDone, guard);
        });
}

}  // namespace

// The coins go in before the balance is read, so the payment itself can reach the goal: 4600 plus
// 400 gives 5000 and unlocks it.
void paySocialTask(Game& game) {
    game.wallet.add(Currency::coins, socialTaskCoins);
    if (game.wallet.coins() >= goalCoins) game.goals.unlockGoal(Goal::coins5000);
}

Group& socialShare(Economy& economy, Ref<DisplayObject> arrow) {
    Game& game = economy.game;
    Popup popup(game, "socialShare");
    popup.backdrop(0.8f);
    popup.panel("image/pause/back_bg.png", {240, 166}, {398, 290});
    popup.titlePlate({240, 34}, "socialShare/tittle.png");
    popup.title("GET MORE COINS", 0.5f);
    const TaskRow rows[] = {
        {"socialShare/twiter-icon.png", "Follow Us On Twitter", "socialShare/btnArrow_brown.png"},
        {"socialShare/share-on-tweeter.png", "Share On Twitter", "socialShare/btnArrow_brown.png"},
        {"socialShare/youTube.png", "Subscribe To YouTube", "socialShare/btnArrow_brown.png"},
        {"socialShare/Video_button.png", "Watch A Video", "socialShare/btnArrow_grey.png"},
    };
    for (int i = 0; i < 4; ++i) {
        // Rows stand 47 apart, at y 80, 127, 174 and 221; the coin button drawn after the loop
        // shares the last one's y.
        const float y = 80.f + 47.f * static_cast<float>(i);
        popup.picture(rows[i].icon, {90, y}, Vec2{30, 30});
        auto& label = popup.text(rows[i].label, 15, kInk, {0, y});
        label.setAnchor({0, 0.5f});
        label.setX(115);
        // The last arrow moves left to 300 because the button centred at 360 and 74 wide covers x
        // 323 to 397, where an arrow at 395 would overlap it.
        popup.picture(rows[i].arrow, {i == 3 ? 300.f : 395.f, y}, Vec2{18, 18});
    }
    popup.picture("socialShare/share-coins-grey-button.png", {360, 221}, Vec2{74, 30});
    popup.text(std::to_string(rewardForWatchingVideo), 14, kWhite, {368, 221});
    popup.text("Hourly Bonus", 14, kInk, {170, 265});
    const Ref<Group> group(popup.group());
    // The hourly bonus button needs a way to close the popup before the close button has been
    // built. It gets this shared, still empty function, which is filled in below and tested before
    // the call.
    auto closeAction = std::make_shared<std::function<void()>>();
    freeCoinsButton(economy, popup.group(), {300, 265}, BonusContext::other, [closeAction] {
        if (*closeAction) (*closeAction)();
    });
    auto& close = popup.button({"", "image/boosts/close.png", {425, 36}, {41, 40}}, popup.guard(std::nullopt),
                               [&game, group, arrow] {
                                   // The flag is cleared at once and the popup goes 10 ms later.
                                   // By then the popup or the arrow may be gone, hence the tests
                                   // on both.
                                   game.app.popupFlag = false;
                                   later(game, 10ms, [&game, group, arrow] {
                                       if (arrow && socialTasksDone(*game.saves.kpData)) arrow->removeSelf();
                                       if (group) game.popups.close(*group);
                                   });
                               });
    *closeAction = [c = Ref<GuardedButton>(close)] {
        // Closing from the bonus button or the popup stack goes through the close button's own
        // trigger, so the flag and the arrow are handled the same way each time.
        if (c) c->trigger();
    };
    return shrunk(popup.push(*closeAction), 0.2f);
}

void TwitterOverlay::create(const SceneEvent&) {
    Game& game = game_;
    Popup popup(game, std::string(twitterScene), view());
    popup.backdrop(0.7f);
    popup.panel("image/levelcomp/backBg.png", {240, 165}, {340, 240});
    popup.picture("image/pause/title.png", {240, 55}, Vec2{161, 53});
    auto& title = popup.group().add<BitmapText>(std::string(btnfont), "NOTE", TextAlign::Center);
    title.setScale(0.7f);
    title.setPosition({240, 50});
    const auto& data = *game.saves.kpData;

    // Opens the page, and a second later pays and marks the task done.
    auto task = [&game](std::string page, std::function<void(KpData&)> count, std::string message,
                        std::optional<Goal> after) {
        // Returns the act for one row. It captures the game but not the overlay, because it
        // finishes a second after the tap, when the overlay may be hidden; the task is then still
        // counted and paid, and markDone skips what no longer exists.
        return [&game, page, count, message, after](std::function<void()> markDone,
                                                    const std::shared_ptr<Guard>& guard) {
            if (!game.app.internet) {
                // Offline nothing is counted or paid. The guard is released after half a second so
                // that the row can be tapped again; the weak pointer lets the guard go if the
                // overlay is closed before that.
                game.runtime.scheduler().after(
                    500ms,
                    [weak = std::weak_ptr<Guard>(guard)] {
                        if (auto g = weak.lock()) g->release();
                    },
                    game.lifetime());
                popIn(connectionErrorScreen(game), 500ms);
                return;
            }
            (void)game.services.links.open(page);
            later(game, 1000ms, [&game, count, message, after, markDone] {
                count(game.saves.kpData.edit());
                paySocialTask(game);
                markDone();
                // The goal, where the task has one, waits for the alert's callback, so it is
                // unlocked after the message and not together with it.
                showPostingAlert(game, {message}, [&game, after] {
                    if (after) game.goals.unlockGoal(*after);
                });
            });
        };
    };
    // Either of two saved marks counts as followed; an isFollowed that was never set counts as no.
    taskRow(popup, 130, "Follow Us On Twitter To Earn 200 Coins",
            data.twFollowCount || data.isFollowed.value_or(false),
            task(
                game.services.settings.shortMessages.profilePage, [](KpData& d) { d.twFollowCount = true; },
                "You've earned 200 Coins for Following Us on Twitter.", std::nullopt));
    taskRow(popup, 185, "Post On Twitter To Earn 200 Coins", data.twCount,
            task(
                game.getGameInfo().messageShareLink, [](KpData& d) { d.twCount = true; },
                "You've earned 200 Coins for Sharing on Twitter.", Goal::shareMessage));
    popup.button({"", "image/levelcomp/close.png", {398, 58}, {41, 40}}, popup.guard(std::nullopt),
                 [this] { scenes().hideOverlay(); });
    popup.show();
}

}  // namespace gw
