/*
 * The free-coins button follows the bonus ticker through events, and a tap opens one of two popups
 * depending on the bonus state at that moment. The claim popup pays through claimHourlyBonus; the
 * countdown popup shows the time left and may offer a video. Each popup is recorded in
 * economy.bonusPopup as it is shown. Delayed callbacks hold Ref handles and test them first,
 * because a popup can be gone before its callback runs.
 */
#include "economy/hourly_bonus_button.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/outlined_text.h"
#include "core/popup_kit.h"
#include "core/toasts.h"
#include "economy/economy.h"
#include "economy/ink.h"
#include "economy/layout.h"
#include "economy/video_offer.h"
#include "engine/display/sprite.h"
#include "engine/display/transitions.h"
#include "engine/widgets/button.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Rgb255 white{255, 255, 255};
constexpr Vec2 videoButtonSize{122.7f, 44.8f};

// Shows a bonus popup as the buttons do: grown in from a fifth of its size.
Group& showBonusPopup(Economy& economy, Group& popup) {
    // Recorded so that a later tap during the hour can close this popup before it opens a new one.
    economy.bonusPopup = popup;
    return growIn(popup, 1.1f, 0.2f);
}

// Backdrop, panel, title plate and title, shared by both popups.
void bonusFrame(Popup& popup) {
    popup.backdrop(0.8f);
    popup.panel("socialShare/bg.png", {240, 165}, {340, 230});
    popup.titlePlate({240, 56});
    popup.title("HOURLY BONUS", 0.5f);
}

// The box with the amount and the coins.
void amountBox(Popup& popup) {
    popup.picture("hourlyBonus/bg-box.png", {240, 160}, Vec2{130, 46});
    auto& amount = popup.text(std::to_string(hourlyBonusCoins), 25, ink::darkRed, {0, 0});
    auto& coins = popup.picture("hourlyBonus/coins.png", {0, 0}, Vec2{44, 38});
    layRow({&amount, &coins}, {240, 160}, 8);
}

// The action may be empty: the countdown popup uses this button greyed out, as a picture of what
// is to come.
GuardedButton& claimButton(Popup& popup, Vec2 at, std::shared_ptr<Guard> guard,
                           std::function<void()> action) {
    auto& button = popup.group().add<GuardedButton>(
        ButtonLook{
            .label = {}, .picture = "hourlyBonus/claim-button.png", .centre = at, .size = {83.5f, 41.5f}},
        std::move(guard), std::move(action));
    newStrokeText(button, "CLAIM", 0, 0, fontName, 13, white, 1, {72, 64, 74});
    return button;
}

void closeButton(Popup& popup, std::function<void()> before = {}) {
    Game& game = popup.game();
    const Ref<Group> group = popup.group();
    popup.button({"", "image/boosts/close.png", {396, 68}, {40, 40}}, popup.guard(std::nullopt),
                 [&game, group, before] {
                     if (before) before();
                     // `before` has run at the tap itself, while the close comes 10 ms later. In
                     // between, the end of the hour may already have closed the popup, hence the
                     // test.
                     later(game, 10ms, [&game, group] {
                         if (group) game.popups.close(*group);
                     });
                 });
}

struct ButtonLabels {
    Ref<Group> freeCoins;
    Ref<Text> time;
    float y;
};

// Makes room for the time under the lettering: with y at 300 the lettering moves up to 295 while
// the hour runs and returns to 300 otherwise. It counts from the stored y, not the current one, so
// repeated ticks don't push it further up.
void showState(const ButtonLabels& labels, const HourlyBonusChanged& change) {
    if (!labels.freeCoins || !labels.time) return;
    const bool counting = change.state == BonusState::counting;
    labels.time->setText(counting ? change.time : std::string());
    labels.freeCoins->setY(counting ? labels.y - 5 : labels.y);
}

}  // namespace

void claimHourlyBonus(Economy& economy, BonusContext context, const std::function<void()>& onChange) {
    Game& game = economy.game;
    // claim() pays the coins itself and returns false unless the bonus is due, so a repeated call
    // brings no second payment, toast or callback.
    if (!economy.bonus.claim()) return;
    showPostingAlert(game, {std::to_string(hourlyBonusCoins) + " Free Coins Added"});
    if (context == BonusContext::shop && onChange) onChange();
}

Group& freeCoinsButton(Economy& economy, Group& parent, Vec2 at, BonusContext context,
                       std::function<void()> onChange) {
    Game& game = economy.game;
    // Runs before this button listens, so the ticker's immediate run does not reach it. The button
    // starts without a time, and a running hour shows from the next tick on, within a second.
    economy.bonus.buttonBuilt();
    const bool large = context != BonusContext::other;
    auto& group = parent.add<Group>();
    // The lettering stands right of the coin that the button's picture carries at its left.
    const float labelX = at.x + 8;
    auto& freeCoins = newStrokeText(group, "FREE COINS", labelX, at.y, fontName, large ? 10.f : 9.f, white, 1,
                                    {145, 42, 34});
    auto& time = group.add<Text>("", TextStyle{std::string(fontName), 8, TextAlign::Center});
    time.setFillColor(Color::rgb255(202, 241, 255));
    time.setPosition({labelX, at.y + 6});
    const ButtonLabels labels{freeCoins, time, freeCoins.y()};
    // Bound to the group's lifetime, so the listening ends with the button.
    game.runtime.events().listen([labels](const HourlyBonusChanged& change) { showState(labels, change); },
                                 group.lifetime());

    auto guard = Guard::make(game.runtime.scheduler(), 1500ms);
    ButtonStyle style;
    style.defaultFile = "hourlyBonus/free_coins.png";
    style.overFile = style.defaultFile;
    style.size = large ? Vec2{102.5f, 42} : Vec2{84, 37.5f};
    style.overScale = 0.95f;
    style.onRelease = [&economy, &game, guard, context, onChange](const ButtonEvent&) {
        const BonusState state = economy.bonus.state();
        // Not worked out yet: the tap waits for the ticker, unless there is no network to wait for.
        if (state == BonusState::notComputed && game.app.internet) return;
        // Taken after the check above, so that a tap ignored for an uncomputed state does not use
        // up the 1500 ms guard and block the next one.
        if (!guard->take()) return;
        game.playSound(Sound::tapSound);
        if (!game.app.internet) {
            growIn(connectionErrorScreen(game));
            return;
        }
        game.app.popupFlag = true;
        if (state == BonusState::due) {
            // Runs half a second after the tap, whether or not the player claims; a claim in the
            // shop calls onChange once more.
            if (onChange) later(game, 500ms, onChange);
            showBonusPopup(economy, timeStampView(economy, [&economy, context, onChange] {
                               claimHourlyBonus(economy, context, onChange);
                           }));
            return;
        }
        later(game, 10ms, [&economy, &game, onChange, context] {
            // An earlier bonus popup may still be open; closing it first keeps two from standing
            // on top of each other.
            if (economy.bonusPopup) game.popups.close(*economy.bonusPopup);
            showBonusPopup(economy, timeStampView1(economy, onChange, context));
            if (onChange) onChange();
        });
    };
    auto& button = group.add<Button>(style);
    button.setPosition(at);
    // The lettering was added to the group first, so without this the button's picture would cover
    // it.
    button.toBack();
    return group;
}

Group& timeStampView(Economy& economy, std::function<void()> claimAction) {
    Game& game = economy.game;
    Popup popup(game, "timeStampGroup");
    bonusFrame(popup);
    auto& before = popup.text("You've Earned ", 15, ink::brown, {0, 0});
    auto& amount = popup.text(std::to_string(hourlyBonusCoins), 15, ink::brown, {0, 0});
    auto& after = popup.text(" FREE Coins!", 15, ink::brown, {0, 0});
    // No gap, because the strings carry their own spaces around the amount.
    layRow({&before, &amount, &after}, {240, 108}, 0);
    amountBox(popup);
    const Ref<Group> group = popup.group();
    claimButton(popup, {240, 222}, popup.guard(500ms), [&game, group, claimAction] {
        game.app.popupFlag = false;
        game.playSound(Sound::claimSound);
        // Pays at once, while the popup stays another half second before it closes. The guard of
        // the same 500 ms holds off a second tap meanwhile.
        if (claimAction) claimAction();
        later(game, 500ms, [&game, group] {
            if (group) game.popups.close(*group);
        });
    });
    closeButton(popup);
    return popup.push();
}

Group& timeStampView1(Economy& economy, std::function<void()> onChange, BonusContext context) {
    Game& game = economy.game;
    Popup popup(game, "timeStampGroup1");
    bonusFrame(popup);
    auto& claim = popup.text("Claim " + std::to_string(hourlyBonusCoins) + " FREE Coins! After", 14,
                             ink::brown, {0, 0});
    // Starts from the ticker's last text, so the line need not wait up to a second for the next
    // tick.
    auto& time = popup.text(economy.bonus.time(), 12, ink::brown, {0, 0});
    auto& unit = popup.text("time", 12, ink::brown, {0, 0});
    const Vec2 lineAt{240, 108};
    layRow({&claim, &time, &unit}, lineAt, 4);
    amountBox(popup);

    // The video is offered until the social tasks are done. With it, the greyed claim button
    // stands at x 175 and the video button at 300; without it, the claim button takes the middle
    // at 240.
    const bool video = !socialTasksDone(*game.saves.kpData);
    auto& disabled =
        claimButton(popup, video ? Vec2{175, 222} : Vec2{240, 222}, popup.guard(std::nullopt), {});
    disabled.setEnabled(false);
    disabled.setAlpha(0.5f);
    if (video) {
        auto& button = popup.group().add<GuardedButton>(
            ButtonLook{.label = {},
                       .picture = "image/rescue/Get_Exra.png",
                       .centre = {300, 222},
                       .size = videoButtonSize},
            popup.guard(1000ms), [&game] {
                game.playSound(Sound::tapSound);
                game.checkInternet();
                offerVideo(game, VideoReward::hourlyCoins,
                           {"Note", {"Unable To Load Video.", "Please Try Again Later!"}, false});
            });
        newStrokeText(button, "FREE COINS", 0, 0, fontName, 13, white, 1, {126, 7, 0});
        addShine(button, videoButtonSize);
        pulse(button);
        auto& arrow = popup.picture("hourlyBonus/arrow.png", {378, 222}, Vec2{30, 24});
        // 5 points left and back, half a second each way: the loop's time is there and back.
        arrow.transition({.x = 373, .time = 1000ms, .easing = Easing::ContinuousLoop, .iterations = 0});
    }
    // Tied to the game's lifetime and not the popup's, so a video that finishes after this popup
    // has closed still pays. For the same reason the action captures the game and onChange, but
    // nothing of the popup.
    game.ads.setRewardAction(
        VideoReward::hourlyCoins,
        [&game, onChange] {
            showPostingAlert(game, {earnedText(rewardForWatchingVideo, "Coins")});
            game.wallet.addCoins(rewardForWatchingVideo);
            if (onChange) onChange();
        },
        game.lifetime());
    closeButton(popup, [&game] { game.app.popupFlag = false; });

    // The ticker writes the time; when the hour ends the claim popup takes this one's place.
    const Ref<Group> group = popup.group();
    const Ref<Text> timeLabel = time;
    std::vector<Ref<DisplayObject>> line{&claim, &time, &unit};
    game.runtime.events().listen(
        [&economy, &game, group, timeLabel, line, lineAt, onChange,
         context](const HourlyBonusChanged& change) {
            // The hour has ended while this popup is open: it closes, and a claim popup opens with
            // the same context and callback. Returning here keeps the code below from working on
            // the closed popup's texts.
            if (change.fellDue && group) {
                game.popups.close(*group);
                showBonusPopup(economy, timeStampView(economy, [&economy, context, onChange] {
                                   claimHourlyBonus(economy, context, onChange);
                               }));
                return;
            }
            if (!timeLabel || change.state != BonusState::counting) return;
            timeLabel->setText(change.time);
            std::vector<DisplayObject*> pieces;
            for (const auto& piece : line)
                if (piece) pieces.push_back(piece.get());
            // Laid again at each tick, because a new time text can change the width and the line
            // has to stay centred on x 240.
            layRow(pieces, lineAt, 4);
        },
        popup.group().lifetime());
    return popup.push();
}

}  // namespace gw
