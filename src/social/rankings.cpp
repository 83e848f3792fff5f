/*
 * Builds three views of friends by level and settles the energy gifts tapped in two of them. Rows
 * are made one at a time through walkRows: a row calls next when its picture request answers, and
 * a stop test ends the walk once the view is gone. A gift tap stores the friend and the row's gift
 * group in a PendingGift held by Social, one slot for the full ranking and one for the tunnel or
 * level ranking. The network's answer later hands that slot to answerGift, which updates the row
 * and the database. Callbacks hold Refs, since popups and lists can vanish before they run.
 */
#include "social/rankings.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "social/connection.h"
#include "social/social.h"

#include <fmt/format.h>

#include <algorithm>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kRed = Color::rgb255(200, 25, 20);
constexpr Color kInk = Color::rgb255(50, 35, 20);
// How long listFriends waits for a first picture answer before the invitation panel may take the
// spinner's place.
constexpr auto kListTimeout = 10000ms;
// Distance between row centres. The short list, its View All button and rankingPlace all count in
// this step, and the short list's divider at y 25 sits halfway to the next row.
constexpr float kRowStep = 50;

Text& label(Group& parent, std::string text, float size, Color color, Vec2 at,
            TextAlign align = TextAlign::Center) {
    auto& t = parent.add<Text>(std::move(text), TextStyle{std::string(fontName), size, align});
    t.setFillColor(color);
    // A left-aligned text is placed by its left edge, still centred vertically, so names of
    // different lengths start at the same x.
    if (align == TextAlign::Left) t.setAnchor({0, 0.5f});
    t.setPosition(at);
    return t;
}

Image& picture(Group& parent, std::string path, Vec2 at, std::optional<Vec2> size = {}) {
    auto& image = parent.add<Image>(std::move(path), size);
    image.setPosition(at);
    return image;
}

// The name a row shows.
std::string rowName(const FriendRecord& f, const std::optional<Me>& me) {
    // With no known player, a row shows the friend's name even if the record is the player's own.
    return me && f.id == me->id ? "You" : shownFirstName(f);
}

struct RankLook {
    const char* plate;
    const char* frame;
};
// Plate and picture frame for a rank. Any rank outside 1 to 3 gets the plain look, and rankingRow
// relies on this by passing 4 when places are not to be marked.
RankLook rankLook(int rank) {
    switch (rank) {
        case 1: return {"image/fbLogin/golden.png", "image/friendsRanking/golden_back.png"};
        case 2: return {"image/fbLogin/silver.png", "image/friendsRanking/image_back.png"};
        case 3: return {"image/fbLogin/bronze.png", "image/friendsRanking/bronze_back.png"};
        default: return {"image/friendsRanking/bg-box-1.png", "image/bragFriends/image.png"};
    }
}

// The gift button of a ranking row: open, or spent while the friend's day has not passed.
void giftButton(Social& social, Group& row, const FriendRecord& f, const Me& me, PendingGift& pending,
                Vec2 at) {
    Game& game = social.game;
    // The order of children is a contract with answerGift: spent icon at 0, arrow at 1, then the
    // button, which it finds by type. All three are built whatever the state, so that an answer
    // can switch the row by visibility alone.
    auto& gift = row.add<Group>();
    auto& spent = picture(gift, "image/friendsRanking/energy-disable.png", at, Vec2{28, 31});
    auto& arrow = picture(gift, "image/friendsRanking/arrow.png", {at.x - 20, at.y + 2}, Vec2{12, 12});
    ButtonStyle style;
    style.defaultFile = "image/friendsRanking/energy-active.png";
    style.overFile = style.defaultFile;
    style.size = {28, 31};
    style.overScale = 0.95f;
    // The release handler needs the button, which exists only after the style is complete; the
    // shared Ref is filled once the button has been added.
    auto self = std::make_shared<Ref<Button>>();
    style.onRelease = [&game, &pending, id = f.id, giftRef = Ref<Group>(gift), self](const ButtonEvent&) {
        game.playSound(Sound::tapSound);
        // Disabled at the tap, so the same gift cannot be sent twice while its answer is awaited;
        // answerGift enables it again on "failed" or "cancelled".
        if (*self) (*self)->setEnabled(false);
        if (game.app.internet) {
            // The slot holds a single gift and outlives the row. It keeps the id by value and the
            // group as a Ref, so the gift can be recorded even if the ranking has been closed by
            // then.
            pending = {id, giftRef};
        } else {
            popIn(connectionErrorScreen(game), 500ms);
        }
    };
    auto& button = gift.add<Button>(style);
    *self = button;
    button.setPosition(at);
    const bool open = giftOpen(game.db.lastEnergyRequest(me.id, f.id), game.deviceSeconds());
    button.setVisible(open);
    button.setEnabled(open);
    arrow.setVisible(open);
    spent.setVisible(!open);
}

// One row of a ranking at `at` (its centre) in `list`.
void rankingRow(Social& social, Group& list, const FriendRecord& f, const std::optional<Me>& me, int rank,
                bool byRank, bool atLeastUserLevel, PendingGift& pending, Vec2 at,
                std::function<void()> next) {
    Game& game = social.game;
    auto& row = list.add<Group>();
    // Rank 4 stands for the plain look of rankLook when byRank is off.
    const RankLook look = rankLook(byRank ? rank : 4);
    picture(row, look.plate, at, Vec2{180, 44});
    picture(row, look.frame, {at.x - 66, at.y}, Vec2{38, 38});
    picture(row, "image/bragFriends/image.png", {at.x - 66, at.y}, Vec2{32, 32});
    label(row, rowName(f, me), 17, kBlack, {at.x - 42, at.y}, TextAlign::Left);
    int level = f.score;
    // The player's own record from the network may lag behind the save: with a score of 12 and
    // userCurrLevel 15 the row shows 15. Friends' scores are shown as they came.
    if (atLeastUserLevel && me && f.id == me->id) level = std::max(level, game.saves.gameData->userCurrLevel);
    label(row, std::to_string(level), 18, kRed, {at.x + 26, at.y});
    // No gift without a known player, whose id is half of the key for the last gift, and none to
    // oneself.
    if (me && f.id != me->id) giftButton(social, row, f, *me, pending, {at.x + 68, at.y});
    // A copy, because the player's picture address is replaced by the one the app holds, or by an
    // empty one if it has none.
    FriendRecord person = f;
    if (me && f.id == me->id) person.picture = myPictureAddress(game.app).value_or("");
    // The walk goes on from the picture's answer, and the success flag is ignored, so one missing
    // picture does not stop the rows after it.
    showPicture(game, social.pictures, row, person, {at.x - 66, at.y}, {32, 32},
                [next = std::move(next)](bool) { next(); });
}

// Where row i of n stands in a ranking's scroll view.
Vec2 rankingPlace(std::size_t i, std::size_t n) {
    // The first column fills from the top, then the second. If it takes 3 rows, i = 2 lands at
    // {135, 125} and i = 4, the second row of the right column, at {325, 75}.
    const auto first = static_cast<std::size_t>(firstColumnRows(static_cast<int>(n)));
    const bool second = i >= first;
    const float row = static_cast<float>(second ? i - first : i);
    return {second ? 325.f : 135.f, 25 + kRowStep * row};
}

struct RankingFrame {
    Group* group;
    ScrollView* list;
};

// Background, title and empty scroll view common to both full-size rankings. The pointers returned
// are borrowed from the popup's tree; callers turn them into Refs before any delayed use.
RankingFrame rankingFrame(Popup& popup, std::string title, float titleScale) {
    popup.backdrop(1);
    popup.panel("image/setting/back-bg.png", {240, 163}, {468, 311});
    popup.titlePlate({240, 32});
    popup.title(std::move(title), titleScale);
    auto& list = popup.group().add<ScrollView>(verticalList({460, 200}, 100));
    list.setPosition({10, 62});
    return {&popup.group(), &list};
}

}  // namespace

// A friend never gifted is open at once. The comparison is strict: when exactly msgRequestTime has
// passed the gift is still spent.
bool giftOpen(std::optional<std::chrono::seconds> last, std::chrono::seconds now) {
    return !last || now - *last > msgRequestTime;
}

Group& invitefriends(Game& game, Group& parent) {
    auto& panel = parent.add<Group>();
    picture(panel, "image/boosts/default-photo.png", {-62, -6}, Vec2{36, 36});
    label(panel, "You", 12, kInk, {-62, 22});
    picture(panel, "image/boosts/Level_degit.png", {22, -20}, Vec2{58, 18});
    auto& levelWord = label(panel, "Level: ", 8, kInk, {0, -20});
    auto& level = label(panel, std::to_string(game.saves.gameData->userCurrLevel), 12, kRed, {0, -20});
    // Centres word and number as one line on x = 22. With widths 20 and 10 the word goes to 17
    // (from 7 to 27) and the number to 32 (from 27 to 37), so the pair spans 7 to 37. The number's
    // width must be known first, hence the placing after both are built.
    levelWord.setX(22 - level.width() / 2);
    level.setX(levelWord.x() + levelWord.width() / 2 + level.width() / 2);
    picture(panel, "image/boosts/devison_part.png", {22, -5}, Vec2{110, 4});
    auto& invite = panel.add<Text>("Invite And Challenge Your Facebook Friends!",
                                   TextStyle{std::string(fontName), 10, TextAlign::Center}, 110);
    invite.setFillColor(kInk);
    invite.setPosition({22, 14});
    return panel;
}

Group& listFriends(Social& social, Group& parent, std::vector<FriendRecord> friends,
                   std::optional<int> maxRows, Ref<DisplayObject> spinner, ListContext context) {
    Game& game = social.game;
    const bool inResult = context != ListContext::other;
    // A flag left set would stop the walk below before its first row. In the two result popups it
    // is left as it is.
    if (!inResult) game.app.nextButtonFlag = false;
    // Social keeps one timeout for the short list, so the one of an earlier list is cancelled
    // before a new one is set.
    social.listTimeout.cancel();
    auto& list = parent.add<Group>();
    const Ref<Group> listRef(list);
    const float top = inResult ? -10 : 0;
    // Shared by the timeout, which may fill it, and reached, which clears the panel away when a
    // friend turns up late.
    auto invitation = std::make_shared<Ref<Group>>();

    // Runs at each picture answer, good or bad, so it must bear repetition; the Ref tests make
    // later calls do nothing to a spinner or panel already removed.
    auto reached = [&game, &social, spinner, invitation] {
        game.app.friendRowShown = true;
        if (spinner) spinner->removeSelf();
        social.listTimeout.cancel();
        if (*invitation) (*invitation)->removeSelf();
    };
    // Set on the list itself. If the spinner is already gone, a friend was reached or nothing was
    // waiting, and the timeout does nothing.
    social.listTimeout = list.after(kListTimeout, [&game, listRef, spinner, invitation, inResult] {
        if (!spinner) return;
        spinner->removeSelf();
        // The panel needs a list still there, no friend row reached yet, and a current level below
        // totalLevel.
        if (!game.app.friendRowShown && listRef && game.app.currLevel < totalLevel) {
            auto& panel = invitefriends(game, *listRef);
            panel.setPosition({0, inResult ? 30.f : 60.f});
            *invitation = panel;
        } else if (*invitation) {
            (*invitation)->removeSelf();
        }
    });

    const auto me = readMe(game.app);
    const auto n = friends.size();
    const std::size_t rows = shortListReach(friends, me, maxRows);
    // Counts the records as received, before the player is skipped and before maxRows has its
    // effect.
    if (n >= 3) game.goals.unlockGoal(Goal::friendsRanking);

    auto shown = std::make_shared<std::vector<int>>();  // the levels of the rows drawn so far
    // Centre of the next row to draw. It moves on only when a row is drawn, so the player's record
    // and failed pictures leave no gap.
    auto place = std::make_shared<float>(top + 25);
    // The walk covers the first `rows` records. Every path through a step has to call next, or the
    // list stops growing there.
    walkRows(
        rows, [&game, listRef] { return game.app.nextButtonFlag || !listRef; },
        [&game, &social, friends, me, listRef, reached, shown, place, rows](std::size_t i,
                                                                            std::function<void()> next) {
            const FriendRecord& f = friends[i];
            if (me && f.id == me->id) {
                next();
                return;
            }
            social.pictures.fetch(
                f.id, f.picture,
                [&game, f, listRef, reached, shown, place, last = i + 1 == rows,
                 next](std::optional<std::string> path) {
                    // Called before the path is tested: an answer without a picture also ends the
                    // wait and takes the spinner away.
                    reached();
                    // The picture may arrive after the list has gone or Next has been pressed;
                    // then nothing is drawn.
                    if (path && listRef && !game.app.nextButtonFlag) {
                        shown->push_back(f.score);
                        // Ranks are taken anew over the rows drawn so far, and the last entry
                        // belongs to this row. A friend whose picture failed therefore takes no
                        // place and no badge.
                        const int rank = levelRanks(*shown).back();
                        auto& row = listRef->add<Group>();
                        row.setY(*place);
                        static constexpr const char* badges[] = {"image/levelcomp/goldenbadge.png",
                                                                 "image/levelcomp/silverbadge.png",
                                                                 "image/levelcomp/bronzebadge.png"};
                        // The badge table has three entries and ranks start at 1: rank 2 takes
                        // badges[1], the silver one. Without the test, rank 4 would read past the
                        // end.
                        if (rank <= 3) picture(row, badges[rank - 1], {-68, 0}, Vec2{26, 32});
                        picture(row, "image/friendsRanking/image_back.png", {-38, 0}, Vec2{38, 38});
                        picture(row, *path, {-38, 0}, Vec2{32, 32});
                        picture(row, "image/boosts/Level_degit.png", {20, 9}, Vec2{58, 18});
                        auto& word = label(row, "Level: ", 8, kInk, {0, 9});
                        auto& level = label(row, std::to_string(f.score), 12, kRed, {0, 9});
                        word.setX(20 - level.width() / 2);
                        level.setX(word.x() + word.width() / 2 + level.width() / 2);
                        label(row, shownFirstName(f), 12, kInk, {20, -9});
                        if (!last) picture(row, "image/boosts/devison_part.png", {0, 25}, Vec2{160, 4});
                        *place += kRowStep;
                    }
                    next();
                },
                listRef ? listRef->lifetime() : game.lifetime());
        });

    ButtonStyle viewAll;
    viewAll.defaultFile = "image/boosts/view_all.png";
    viewAll.overFile = viewAll.defaultFile;
    viewAll.size = {60, 20};
    auto self = std::make_shared<Ref<Button>>();
    viewAll.onRelease = [&game, &social, friends, self](const ButtonEvent&) {
        const Ref<Button> b = *self;
        // A tap counts only while the button lives and is enabled and Next has not been pressed.
        if (!b || !b->enabled() || game.app.nextButtonFlag) return;
        game.playSound(Sound::tapSound);
        // Held for 2.5 s, longer than the 200 ms delay and 500 ms entrance below, so repeated taps
        // do not stack several rankings.
        b->setEnabled(false);
        b->after(2500ms, [b] {
            if (b) b->setEnabled(true);
        });
        // The cover goes up first and the ranking is built 200 ms later, so the player sees the
        // spinner before the heavier work begins. friendsRanking takes over its removal.
        auto& cover = spinnerCover(game.popups.layer(), 0.5f);
        later(game, 200ms, [&social, friends, c = Ref<Group>(cover)] {
            popIn(friendsRanking(social, friends, c), 500ms);
        });
    };
    auto& button = list.add<Button>(viewAll);
    *self = button;
    // Always below the space of three rows, however many are drawn: y = -10 + 150 + 15 = 155 in a
    // result popup, 0 + 150 + 25 = 175 elsewhere.
    button.setPosition({0, top + 3 * kRowStep + (inResult ? 15.f : 25.f)});
    return list;
}

Group& friendsRanking(Social& social, std::vector<FriendRecord> friends, Ref<DisplayObject> loadingCover) {
    Game& game = social.game;
    game.app.friendsInLevelFlag = false;
    const auto me = readMe(game.app);
    // Has to come before the levels are read: the ranks and rows below use `friends` as this call
    // leaves it.
    prepareRanking(friends, me, game.saves.gameData->userCurrLevel);
    Popup popup(game, "friendsRanking");
    auto frame = rankingFrame(popup, "Friends Levels Completed", 0.35f);
    // The cover holds every touch: its timer is its own, so that it goes even when the ranking
    // has been closed before it.
    if (loadingCover) {
        loadingCover->after(2000ms, [loadingCover] {
            if (loadingCover) loadingCover->removeSelf();
        });
    }
    std::vector<int> levels;
    for (const auto& f : friends) levels.push_back(f.score);
    // Computed once for the whole list and matched by index, so ranks[i] belongs to friends[i];
    // unlike the short list, a missing picture changes no rank.
    const auto ranks = levelRanks(levels);
    const Ref<Group> group(popup.group());
    const Ref<ScrollView> list(*frame.list);
    // The group lives on during its 500 ms fade, so its Ref alone would let rows be added to a
    // closing popup. This flag stops the walk at the tap.
    auto closed = std::make_shared<bool>(false);
    walkRows(
        friends.size(), [&game, group, closed] { return game.app.nextButtonFlag || !group || *closed; },
        [&social, friends, me, ranks, list](std::size_t i, std::function<void()> next) {
            // Returning without next ends the walk for good, as there is nowhere left to put a
            // row.
            if (!list) return;
            rankingRow(social, list->content(), friends[i], me, ranks[i], true, true, social.rankingGift,
                       rankingPlace(i, friends.size()), std::move(next));
        });
    game.checkInternet();
    popup.button({"", "image/levelcomp/close.png", {444, 24}, {41, 40}}, popup.guard(std::nullopt),
                 [&game, group, closed] {
                     *closed = true;
                     if (group) fadeOut(game, *group, 500ms);
                 });
    return popup.push();
}

Group& friendsRankingInLevel(Social& social, std::vector<FriendRecord> friends, int low,
                             std::optional<int> high, int tunnel) {
    Game& game = social.game;
    game.app.friendsInLevelFlag = true;
    const auto me = readMe(game.app);
    // The rows use this selection; the full `friends` is kept for the button that opens the whole
    // ranking.
    const auto picked = friendsWithin(friends, me, low, high);
    Popup popup(game, "friendsRankingInLevel");
    auto frame = high ? rankingFrame(popup, fmt::format("Friends At Tunnel {}", tunnel), 0.4f)
                      : rankingFrame(popup, fmt::format("Friends At Level {}", low), 0.35f);
    std::vector<int> levels;
    for (const auto& f : picked) levels.push_back(f.score);
    const auto ranks = levelRanks(levels);
    const Ref<Group> group(popup.group());
    const Ref<ScrollView> list(*frame.list);
    auto closed = std::make_shared<bool>(false);
    // Medal plates appear in a tunnel's list only; the list of a single level gives all rows the
    // plain look.
    const bool byRank = high.has_value();
    walkRows(
        picked.size(), [group, closed] { return !group || *closed; },
        [&social, picked, me, ranks, list, byRank](std::size_t i, std::function<void()> next) {
            if (!list) return;
            // The second gift slot, so that answers for this popup and for the full ranking do not
            // mix. The player's level is shown as the network gave it.
            rankingRow(social, list->content(), picked[i], me, ranks[i], byRank, false,
                       social.levelRankingGift, rankingPlace(i, picked.size()), std::move(next));
        });
    game.checkInternet();

    // One guard is shared by the two buttons below.
    const auto both = popup.guard(1500ms);
    popup.button(
        {"See Who's Playing", "image/friendsRanking/brag-friend.png", {170, 284}, {128, 33}, 0.95f, 0.4f},
        both, [&game, &social, group, friends] {
            game.app.frndsAheadClicked = false;
            // friendsRanking stops its walk while this flag is set, so it is cleared before that
            // popup is built.
            game.app.nextButtonFlag = false;
            if (group) fadeOut(game, *group, 200ms);
            // Starts halfway through the 200 ms fade, so the two popups overlap. friendsRanking
            // itself clears friendsInLevelFlag.
            later(game, 100ms, [&social, friends] { popIn(friendsRanking(social, friends), 500ms); });
        });
    popup.button(
        {"Invite Friends", "image/friendsRanking/invite-friend.png", {310, 284}, {128, 33}, 0.95f, 0.4f},
        both, [&game] {
            game.app.frndsAheadClicked = false;
            if (!game.app.internet) popIn(connectionErrorScreen(game), 500ms);
        });
    popup.button({"", "image/levelcomp/close.png", {444, 24}, {41, 40}}, popup.guard(std::nullopt),
                 [&game, group, closed] {
                     *closed = true;
                     game.app.frndsAheadClicked = false;
                     if (group)
                         fadeOut(game, *group, 500ms, [&game] { game.app.friendsInLevelFlag = false; });
                 });
    return popup.push();
}

void answerGift(Game& game, PendingGift& gift, std::string_view status) {
    // An empty id marks an empty slot: an answer with no gift waiting is ignored.
    if (gift.friendId.empty()) return;
    auto buttonOf = [](Group& holder) -> Button* {
        for (int i = 0; i < holder.numChildren(); ++i)
            if (auto* b = dynamic_cast<Button*>(&holder.child(i))) return b;
        return nullptr;
    };
    if (status == "success") {
        // Recorded whether or not the row still exists, so a ranking opened later shows this gift
        // as spent.
        if (const auto me = readMe(game.app))
            game.db.recordEnergyRequest(me->id, gift.friendId, game.deviceSeconds());
        if (gift.row) {
            // The spent icon, the arrow, then the button, as the row laid them.
            gift.row->child(0).setVisible(true);
            gift.row->child(1).setVisible(false);
            if (Button* b = buttonOf(*gift.row)) {
                b->setEnabled(false);
                b->setVisible(false);
            }
        }
        // Emptying the slot makes a repeated answer harmless. A status other than the three known
        // ones leaves the gift waiting.
        gift = {};
    } else if (status == "failed" || status == "cancelled") {
        if (gift.row)
            if (Button* b = buttonOf(*gift.row)) b->setEnabled(true);
        gift = {};
    }
}

void afterSendRequest(Social& social, std::string_view status) {
    answerGift(social.game, social.rankingGift, status);
}

void afterSendRequest1(Social& social, std::string_view status) {
    answerGift(social.game, social.levelRankingGift, status);
}

}  // namespace gw
