/*
 * Builds the two congratulation popups from a common frame, a switch that silences both and a
 * close button. Each entry point tests the stored flag before it creates anything and returns null
 * when silenced, so callers must check the result. Pictures arrive later through callbacks, which
 * hold the popup's group as a Ref and test it before drawing. The post texts are worked out from
 * the saved progress at the moment of the tap.
 */
#include "social/brags.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/transitions.h"
#include "engine/widgets/activity_indicator.h"
#include "engine/widgets/button.h"
#include "social/social.h"

#include <fmt/format.h>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(69, 45, 20);  // on the parchment inside the stone frame

// Background, panel, title plate and "CONGRATULATIONS".
void bragFrame(Popup& popup) {
    popup.backdrop(0.9f);
    popup.panel("image/boosts/bg.png", {240, 165}, {341, 282});
    popup.picture("image/pause/title.png", {240, 38}, Vec2{161, 53});
    auto& title = popup.group().add<BitmapText>(std::string(btnfont), "CONGRATULATIONS", TextAlign::Center);
    title.setScale(fitScale(title.width(), 0.6f, 106));  // between the candles
    title.setPosition({240, 34});
}

// The "Don't Show Me Again" box: each tap flips the stored flag and the tick follows it.
void dontShowAgain(Popup& popup, Vec2 at) {
    // The flag is read when a popup is about to be built, so a tap here leaves the one in view
    // alone and silences the next.
    Game& game = popup.game();
    auto& box = popup.picture("image/bragFriends/dont-again.png", at, Vec2{18, 18});
    auto& tick = popup.picture("image/bragFriends/yes.png", {at.x + 2, at.y - 3}, Vec2{18, 16});
    tick.setVisible(game.saves.gameData->dontShowAgainFlag == 1);
    auto& text = popup.group().add<BitmapText>(std::string(btnfont), "Don't Show Me Again", TextAlign::Left);
    text.setScale(fitScale(text.width(), 0.8f, 120));
    text.setAnchor({0, 0.5f});
    text.setPosition({at.x + 14, at.y});
    auto flip = [&game, t = Ref<Image>(tick)](const TapEvent&) {
        game.playSound(Sound::tapSound);
        int& flag = game.saves.gameData.edit().dontShowAgainFlag;
        // Any value other than 1 counts as off, so the first tap on such a value stores 1. The box
        // and the words share this handler and cannot disagree.
        flag = flag == 1 ? 0 : 1;
        if (t) t->setVisible(flag == 1);
        return true;
    };
    box.onTap = flip;
    text.onTap = flip;
}

// The guard has no re-arm time, so a second tap during the 500 ms fade does not start the closing
// again.
void closeButton(Popup& popup, std::function<void()> before = {}) {
    Game& game = popup.game();
    popup.button({"", "image/levelcomp/close.png", {392, 45}, {41, 40}}, popup.guard(std::nullopt),
                 [&game, group = Ref<Group>(popup.group()), before] {
                     if (before) before();
                     if (group) fadeOut(game, *group, 500ms);
                 });
}

// `at` is the picture's centre and `pictureSize` the side of its square; the name and the arrow
// are placed from half that side.
struct Step {
    Vec2 at;
    float pictureSize, nameSize;
    const char* arrow;
};

// A picture on a step of the podium, the name under it and, a moment later, its arrow.
void onStep(Group& popup, const std::string& picture, const std::string& name, const Step& step) {
    // For the player's step, centre (203, 145) and side 42, the name stands at y = 145 + 21 + 12 =
    // 178 and the arrow at x = 203 + 21 + 12 = 236.
    popup.add<Image>(picture, Vec2{step.pictureSize, step.pictureSize}).setPosition(step.at);
    auto& label = popup.add<Text>(name, TextStyle{std::string(fontName), step.nameSize, TextAlign::Center});
    label.setFillColor(kInk);
    label.setPosition({step.at.x, step.at.y + step.pictureSize / 2 + 12});
    // The step is copied into the callback because the callers pass a temporary, which is gone
    // when the 10 ms are over.
    popup.after(10ms, [p = Ref<Group>(popup), step] {
        if (p)
            p->add<Image>(step.arrow, Vec2{16, 22})
                .setPosition({step.at.x + step.pictureSize / 2 + 12, step.at.y});
    });
}

// The level a post names: the stored one, 1 at least, and not below the player's progress.
int postLevel(Game& game, int floorBelowCurrent) {
    // With no stored level (0) and the player on level 8, a floor of 1 gives 7, the level just
    // passed, and a floor of 0 gives 8. A stored 12 wins over both.
    const auto& data = *game.saves.gameData;
    int level = std::max(1, data.facebookLevel);
    return std::max(level, data.userCurrLevel - floorBelowCurrent);
}

}  // namespace

// `ties` counts the named friend too: 3 gives the name "And 2 Others", while 1 or less gives the
// name alone.
std::string passedFriendsText(const std::string& firstName, int ties) {
    return ties > 1 ? fmt::format("{} And {} Others", firstName, ties - 1) : firstName;
}

BragPost bragPost(Game& game) {
    const int level = postLevel(game, 1);
    return {"Yeah! I Just Got Ahead Of All My Friends.",
            fmt::format("I Just Passed Level {} And Got Ahead Of All My Friends.", level)};
}

BragPost publishPost(Game& game, const std::string& passedFirstName) {
    const int level = postLevel(game, 0);
    const auto record = game.db.level(level);
    // A level without a record is treated like a score of 0, and the message then leaves the
    // points out.
    const int score = record ? record->levelScore : 0;
    return {"Yeah! I Just Got Ahead Of " + passedFirstName,
            score == 0 ? fmt::format("I Just Passed Level {} And Got Ahead Of You.", level)
                       : fmt::format("I Just Passed Level {} And Got Ahead Of You With Score Of {} Points.",
                                     level, score)};
}

Group* bragToFriends(Social& social, const std::vector<FriendRecord>& friends) {
    Game& game = social.game;
    if (game.saves.gameData->dontShowAgainFlag == 1) return nullptr;
    Popup popup(game, "bragToFriends");
    bragFrame(popup);
    popup.picture("image/bragFriends/star-shining.png", {240, 108}, Vec2{130, 130});
    // The star has a group of its own so that whatever is put into it, the friend's picture
    // included, rocks along with it.
    auto& star = popup.group().add<Group>();
    star.setPosition({240, 108});
    star.add<Image>("image/bragFriends/star.png", Vec2{84, 80});
    auto rock = [s = Ref<Group>(star)] {
        if (!s) return;
        s->transition({.rotation = -10, .time = 1000ms}).then([s] {
            if (s) s->transition({.rotation = 10, .time = 1000ms});
        });
    };
    // Called once by hand so the star moves at once instead of after the first 2000 ms. That
    // interval equals the two swings of 1000 ms, so a new round begins as the last one ends.
    rock();
    star.every(2000ms, rock);
    popup.text("You're Ahead Of All Your Friends.", 15, kInk, {240, 175});
    popup.text("It's Time To Brag!", 15, kInk, {240, 195});
    if (!friends.empty()) showPicture(game, social.pictures, star, friends.front(), {0, 2}, {30, 30});
    dontShowAgain(popup, {110, 262});
    popup.button(
        {"", "image/bragFriends/brag-frinds.png", {320, 262}, {130, 40}}, popup.guard(1000ms), [&game] {
            if (!game.app.internet || !game.app.isLoggedin) return;
            const BragPost post = bragPost(game);
            (void)post;  // composed; nothing is sent from here
            // The shared pointer in the delayed call keeps the indicator alive after this handler
            // returns, until it is hidden two seconds later.
            auto indicator = std::make_shared<ActivityIndicator>(game.runtime.stage(), game.runtime.input());
            indicator->show();
            later(game, 2000ms, [indicator] { indicator->hide(); });
        });
    closeButton(popup);
    return &popup.push();
}

Group* bragToFriendsPublish(Social& social, const std::string& myFirstName, const FriendRecord& passed,
                            int ties, const std::string& myId) {
    Game& game = social.game;
    if (game.saves.gameData->dontShowAgainFlag == 1) return nullptr;
    const auto passedName = passed.firstName;
    // The name is dereferenced further down, so a missing one has to be turned away here, before
    // anything is built.
    if (!passedName || passedName->empty() || passed.id.empty()) return nullptr;
    Popup popup(game, "bragToFriendsPublish");
    bragFrame(popup);
    popup.text("You're Ahead Of", 15, kInk, {240, 78});
    popup.text(passedFriendsText(*passedName, ties), 15, kInk, {240, 97});
    popup.picture("image/bragFriends/stagepart_white_1.png", {240, 200}, Vec2{150, 64});
    auto& golden = popup.picture("image/bragFriends/stagepart_golden_2.png", {240, 200}, Vec2{150, 64});
    golden.setVisible(false);
    // The golden stage lies exactly over the white one, so hiding and showing it makes the podium
    // blink, 600 ms for a full cycle.
    golden.every(300ms, [g = Ref<Image>(golden)] {
        if (g) g->setVisible(!g->isVisible());
    });
    const Ref<Group> group(popup.group());
    // The player's picture on the high step, then the friend's on the low one, each downloaded.
    const FriendRecord me{myId, myFirstName, myFirstName, myPictureAddress(game.app).value_or(""), 0};
    // The friend's picture is asked for only once the player's has arrived. If the first download
    // yields no path, the second never starts and both steps stay empty. `me` and `passed` are
    // copied into the callbacks because the arguments are gone by then; `social` is held by
    // reference and must outlive the downloads.
    social.pictures.fetch(
        me.id, me.picture,
        [&social, group, me, passed](std::optional<std::string> path) {
            if (!path || !group) return;
            onStep(*group, *path, me.firstName.value_or(""),
                   {{203, 145}, 42, 17, "image/bragFriends/green-arrow.png"});
            social.pictures.fetch(
                passed.id, passed.picture,
                [group, passed](std::optional<std::string> friendPath) {
                    if (!friendPath || !group) return;
                    onStep(*group, *friendPath, passed.firstName.value_or(""),
                           {{277, 172}, 32, 15, "image/bragFriends/red-arrow.png"});
                },
                group->lifetime(), false);
        },
        group->lifetime(), false);
    dontShowAgain(popup, {110, 262});
    game.checkInternet();
    // Every tap sounds; only one that finds the guard set acts.
    ButtonStyle style;
    style.defaultFile = "image/bragFriends/publish-button.png";
    style.overFile = style.defaultFile;
    style.size = {130, 40};
    style.overScale = 0.95f;
    // The name is copied, since `passed` belongs to the caller and need not exist when the button
    // is tapped. The connection is looked up at the tap, not when the popup is built.
    style.onRelease = [&game, guard = popup.guard(500ms), passedName = *passedName](const ButtonEvent&) {
        game.playSound(Sound::tapSound);
        if (!guard->take()) return;
        if (game.app.internet) {
            (void)publishPost(game, passedName);  // composed; nothing is sent from here
        } else {
            popIn(connectionErrorScreen(game), 500ms);
        }
    };
    popup.group().add<Button>(style).setPosition({320, 262});
    closeButton(popup);
    return &popup.push();
}

}  // namespace gw
