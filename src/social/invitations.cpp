/*
 * Shows a list of friends with tick boxes, gathers the chosen ones and books the result.
 * `inviteFriendsList` opens the popup with a spinner and leaves two handlers in Social, one to
 * build the rows and one to take the answer. `receiveInviteFriends` stores the friends and runs
 * the first; `answerInviteFriends` passes the status to the second. In between, Accept copies the
 * ticked ids into `pendingInvites`, which a success adds to the saved invited friends. The
 * handlers share one `InviteState`, which lives as long as any of them holds it.
 */
#include "social/invitations.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/outlined_text.h"
#include "core/popup_kit.h"
#include "economy/video_offer.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/widgets/activity_indicator.h"
#include "engine/widgets/scroll_view.h"
#include "social/social.h"

#include <algorithm>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(60, 40, 20);
constexpr float kRowStep = 50;

// The selection is kept nowhere but in the pictures: a friend is chosen exactly when the tick in
// that row is visible.
struct InviteState {
    std::vector<Ref<Image>> ticks;  // one per row, in row order
    // Runs parallel to `ticks`, so `ids[i]` is the friend behind `ticks[i]`; the two must grow
    // together.
    std::vector<std::string> ids;
    Ref<Image> checkAllTick;
    Ref<GuardedButton> accept;
    Ref<ScrollView> list;
    bool closing = false;
    float nextY = 25;
    std::unique_ptr<ActivityIndicator> indicator;

    // A tick whose picture is gone counts as not ticked.
    int ticked() const {
        return static_cast<int>(
            std::ranges::count_if(ticks, [](const Ref<Image>& t) { return t && t->isVisible(); }));
    }
    void enableAccept(bool on) const {
        if (!accept) return;
        accept->setAlpha(on ? 1 : 0.5f);
        accept->setEnabled(on);
    }
};

}  // namespace

// Looks at the first `invitationRows` friends only, and leaves out invited ones only when there
// are more friends than that. Were the limit 3, friends A, B, C, D with B invited would give A and
// C, since D lies beyond the limit; with just A, B and C all three would be listed, B included.
std::vector<FriendRecord> invitationList(const std::vector<FriendRecord>& friends,
                                         const std::vector<std::string>& invited) {
    std::vector<FriendRecord> rows;
    const bool skipInvited = !invited.empty() && friends.size() > invitationRows;
    for (std::size_t i = 0; i < friends.size() && i < invitationRows; ++i) {
        if (skipInvited && std::ranges::find(invited, friends[i].id) != invited.end()) continue;
        rows.push_back(friends[i]);
    }
    return rows;
}

// Rows don't appear until a friend list is received while the handlers set here are in place.
// `inside`, when given, is the group the popup is built in.
Group& inviteFriendsList(Social& social, std::function<void()> onDone, InviteOrigin origin, Group* inside) {
    Game& game = social.game;
    auto state = std::make_shared<InviteState>();
    state->indicator = std::make_unique<ActivityIndicator>(game.runtime.stage(), game.runtime.input());
    state->indicator->show();
    Popup popup = inside ? Popup(game, "inviteFriendsList", *inside) : Popup(game, "inviteFriendsList");
    popup.backdrop(1);
    popup.panel("image/inbox/wooden-frame.png", {240, 160}, {480, 290});
    popup.titlePlate({240, 32}, "socialShare/tittle.png");
    popup.title("Support Your Friends", 0.5f);
    auto& list = popup.group().add<ScrollView>(verticalList({460, 180}));
    list.setPosition({10, 62});
    state->list = list;

    // Once as many friends are saved as invited as Social's list holds, the record is emptied and
    // everybody can be offered again: 8 invited out of 8 clears it, 7 out of 8 doesn't. The counts
    // are compared, not the ids, and an empty list clears nothing.
    if (auto& invited = game.saves.kpData->invitedFriends;
        invited && !social.inviteFriendsData.empty() && invited->size() == social.inviteFriendsData.size()) {
        game.saves.kpData.edit().invitedFriends->clear();
    }

    auto& checkBox = popup.picture("inviteFriends/chek-disable.png", {60, 272}, Vec2{22, 22});
    // Nothing hides this tick or those of the rows when they are made, so the popup starts with
    // everybody chosen.
    auto& checkAll = popup.picture("inviteFriends/chek-enable.png", {60, 270}, Vec2{22, 22});
    state->checkAllTick = checkAll;
    auto& checkLabel = popup.text("CHECK ALL", 14, kInk, {110, 272});
    // This only ever ticks. With the CHECK ALL tick already showing, a tap changes nothing, and
    // friends are unticked row by row.
    auto tickAll = [state](const TapEvent&) {
        if (state->checkAllTick && !state->checkAllTick->isVisible()) {
            for (auto& t : state->ticks)
                if (t) t->setVisible(true);
            state->checkAllTick->setVisible(true);
            state->enableAccept(true);
        }
        return true;
    };
    checkBox.onTap = tickAll;
    checkLabel.onTap = tickAll;

    const Ref<Group> group(popup.group());
    auto& accept =
        popup.group().add<GuardedButton>(ButtonLook{.label = {},
                                                    .picture = "inviteFriends/accept-button.png",
                                                    .centre = {380, 272},
                                                    .size = {104, 36}},
                                         popup.guard(1500ms), [&game, &social, state] {
                                             game.playSound(Sound::tapSound);
                                             if (!game.app.internet) {
                                                 growIn(connectionErrorScreen(game));
                                                 return;
                                             }
                                             state->indicator->show();
                                             // The ticks are read when the 2000 ms are over, not
                                             // at the tap. The timer holds `state` itself, so it
                                             // can still run after the popup has closed, and ticks
                                             // that are gone by then are passed over.
                                             later(game, 2000ms, [&social, state] {
                                                 state->indicator->hide();
                                                 // Emptied first, so that the list holds this
                                                 // selection alone and nothing from an earlier
                                                 // Accept.
                                                 social.pendingInvites.clear();
                                                 for (std::size_t i = 0; i < state->ticks.size(); ++i)
                                                     if (state->ticks[i] && state->ticks[i]->isVisible())
                                                         social.pendingInvites.push_back(state->ids[i]);
                                             });
                                         });
    newStrokeText(accept, "Accept", 0, 0, fontName, 18, {255, 255, 255}, 1, {120, 20, 20});
    state->accept = accept;

    auto& close = popup.button({"", "image/levelcomp/close.png", {452, 30}, {41, 40}},
                               popup.guard(std::nullopt), [&game, state, group, onDone] {
                                   // Stops the walk over the rows, which may still be waiting for
                                   // a picture when the popup closes.
                                   state->closing = true;
                                   state->indicator->hide();
                                   if (group) game.popups.close(*group);
                                   if (onDone) onDone();
                               });

    social.buildInviteRows = [&social, state] {
        Game& g = social.game;
        const auto rows = invitationList(social.inviteFriendsData,
                                         g.saves.kpData->invitedFriends.value_or(std::vector<std::string>{}));
        const auto total = social.inviteFriendsData.size();
        if (rows.empty()) state->indicator->hide();  // nobody to list: nothing more to wait for
        // The walk can outlast this call because each step may wait for a picture, so the step
        // keeps its own copy of `rows` and shares `state`.
        walkRows(
            rows.size(), [state] { return state->closing || !state->list; },
            [&social, state, rows, total](std::size_t i, std::function<void()> next) {
                // The first row to appear ends the wait that began when the popup opened.
                state->indicator->hide();
                auto& content = state->list->content();
                const FriendRecord& f = rows[i];
                const float y = state->nextY;
                state->nextY += kRowStep;
                auto& row = content.add<Group>();
                row.add<Image>("inviteFriends/white-box.png", Vec2{432, 47}).setPosition({230, y});
                row.add<Image>("inviteFriends/default-photo-size.png", Vec2{36, 36}).setPosition({44, y});
                auto& name =
                    row.add<Text>(shownFirstName(f), TextStyle{std::string(fontName), 13, TextAlign::Left});
                name.setAnchor({0, 0.5f});
                name.setFillColor(kInk);
                name.setPosition({74, y - 13});
                // The two lines stand at y + 1 and y + 12, below the name at y - 13. In the first
                // row, with y at 25, that makes 26 and 37 under 12.
                for (int line = 0; line < 2; ++line) {
                    auto& t =
                        row.add<Text>(line == 0 ? "Invite Your Friends By Gifting" : "Them Gravewick Game!",
                                      TextStyle{std::string(fontName), 10, TextAlign::Left});
                    t.setAnchor({0, 0.5f});
                    t.setFillColor(kInk);
                    t.setPosition({74, y + 1 + 11 * static_cast<float>(line)});
                }
                auto& gift = row.add<Image>("inviteFriends/gift-box.png", Vec2{16, 16});
                gift.setPosition({58, y + 12});
                auto& box = row.add<Image>("inviteFriends/chek-disable.png", Vec2{22, 22});
                box.setPosition({410, y});
                auto& tick = row.add<Image>("inviteFriends/chek-enable.png", Vec2{22, 22});
                tick.setPosition({410, y - 2});
                state->ticks.push_back(tick);
                state->ids.push_back(f.id);
                // The tick is flipped before the count, so `ticked` includes this tap. Unticking a
                // single row is enough to take the CHECK ALL tick away.
                box.onTap = [state, t = Ref<Image>(tick), total](const TapEvent&) {
                    if (!t) return true;
                    t->setVisible(!t->isVisible());
                    const int ticked = state->ticked();
                    if (t->isVisible()) {
                        state->enableAccept(true);
                        if (ticked >= static_cast<int>(total) && state->checkAllTick)
                            state->checkAllTick->setVisible(true);
                    } else {
                        if (state->checkAllTick) state->checkAllTick->setVisible(false);
                        const int unticked = static_cast<int>(state->ticks.size()) - ticked;
                        if (unticked >= static_cast<int>(total)) state->enableAccept(false);
                    }
                    return true;
                };
                // The tick lies almost exactly over the box, so both need the handler: the tick
                // when it shows, the box when it is hidden.
                tick.onTap = box.onTap;
                showPicture(social.game, social.pictures, row, f, {44, y}, {36, 36},
                            [gift = Ref<Image>(gift), next = std::move(next)](bool) {
                                // The friend's picture arrives after the gift and would cover part
                                // of it: it reaches from x 26 to 62, while the gift starts at 50.
                                // `next` runs whether or not the picture could be shown.
                                if (gift) gift->toFront();
                                next();
                            });
            });
    };
    social.answerInvitation = [&game, &social, group, origin, onDone](std::string_view status) {
        if (status == "success") {
            auto& data = game.saves.kpData.edit();
            // The coins are paid once per save, as `invitedCount` remembers, and only for
            // invitations begun from a level or an episode lock. Later successes still record the
            // friends and close the popup.
            if ((origin == InviteOrigin::level || origin == InviteOrigin::episodeLock) &&
                data.invitedCount.value_or(false) != true) {
                game.wallet.add(Currency::coins, invitationCoins);
                data.invitedCount = true;
            }
            auto& invited = data.invitedFriends;
            // The saved list is optional and has to exist before ids can be appended to it.
            if (!invited) invited.emplace();
            invited->insert(invited->end(), social.pendingInvites.begin(), social.pendingInvites.end());
            if (group) game.popups.close(*group);
            if (onDone) onDone();
        }
        // Done for every status and after the ids have been saved, so a selection that failed
        // can't be booked by a later success. The popup stays open in that case.
        social.pendingInvites.clear();
    };
    // The back key leaves as the close button does: the spinner, which holds every touch, goes too.
    auto& shown = popup.push([close = Ref<GuardedButton>(close)] {
        if (close) close->trigger();
    });
    shown.setAlpha(1);
    return shown;
}

// The friends are stored even when no popup has set a builder yet; in that case no rows are made
// from them here.
void receiveInviteFriends(Social& social, std::vector<FriendRecord> friends) {
    social.inviteFriendsData = std::move(friends);
    if (social.buildInviteRows) social.buildInviteRows();
}

// Without a handler in place the status is dropped.
void answerInviteFriends(Social& social, std::string_view status) {
    if (social.answerInvitation) social.answerInvitation(status);
}

}  // namespace gw
