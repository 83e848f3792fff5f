/*
 * Reads requests out of a JSON answer, lists them as rows in an overlay and carries out what the
 * player chooses on each. `create` takes the parameters, hooks `answer` into Social and starts
 * `buildRows`, which adds one row after another. Accepting is settled on the spot, whereas sending
 * only notes the friend, the row and the guard, and is finished by `answer` when a status comes
 * in. A row is known throughout by its request's index in `reqList`, and `closing_` stops a build
 * that is still under way.
 */
#include "social/inbox.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/base/math.h"
#include "engine/display/transitions.h"
#include "engine/scenes/scene_manager.h"
#include "engine/widgets/scroll_view.h"
#include "social/rankings.h"
#include "social/social.h"

#include <nlohmann/json.hpp>

namespace gw {

using namespace engine;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

constexpr Color kInk = Color::rgb255(50, 35, 20);
// The row pictures are 47 points high, so this step leaves 3 between neighbours. `removeRow` uses
// the same step to close a gap.
constexpr float kRowStep = 50;
constexpr auto kRowRearm = 2000ms;

std::string textOf(const json& record, std::string_view key) {
    return textField(record, key).value_or("");
}

// The "data" field is itself JSON held in a string. The text {"type":"EnergySend"} gives
// `energySend`, an object with an unknown or missing type gives `other`, and text that doesn't
// parse, or parses to something like [1], gives none.
std::optional<RequestKind> kindOf(const json& request) {
    if (!request.contains("data") || !request["data"].is_string()) return std::nullopt;
    // The final `false` turns exceptions off, so malformed text comes back as a discarded value to
    // be tested.
    const json data = json::parse(request["data"].get<std::string>(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) return std::nullopt;
    const std::string type = textOf(data, "type");
    if (type == "EnergySend") return RequestKind::energySend;
    // This spelling is matched against the incoming text; respelt, it would turn these requests
    // into `other` and take away their ACCEPT button.
    if (type == "EnergyRecieve") return RequestKind::energyReceive;
    return RequestKind::other;
}

}  // namespace

// Keeps the order of the answer. An answer that is no array gives an empty list, and entries that
// are no objects are dropped, but a request of no readable kind stays in with `kind` empty.
std::vector<InboxRequest> readRequests(const json& answer) {
    std::vector<InboxRequest> requests;
    if (!answer.is_array()) return requests;
    for (const json& r : answer) {
        if (!r.is_object()) continue;
        // `operator[]` on a const json must not be given a missing key, hence the `contains`
        // check. A request without a sender gets an empty id and name.
        const json from = r.contains("from") ? r["from"] : json::object();
        requests.push_back(
            {textOf(r, "id"), textOf(from, "id"), textOf(from, "name"), textOf(r, "message"), kindOf(r)});
    }
    return requests;
}

std::string requestText(const InboxRequest& r) {
    switch (r.kind.value_or(RequestKind::other)) {
        case RequestKind::energySend: return r.fromName + " Has Asked For An Energy To Continue Playing.";
        case RequestKind::energyReceive: return "You've Got An Energy From " + r.fromName + ".";
        default: return r.message;
    }
}

void InboxPopup::create(const SceneEvent& e) {
    Game& game = social_.game;
    if (const auto* params = e.paramsAs<InboxParams>()) params_ = *params;
    remaining_ = static_cast<int>(params_.reqList.size());
    // The handler captures `this`, so `destroy` has to take it back before the scene goes.
    social_.answerInbox = [this](std::string_view status) { answer(status); };

    Popup popup(game, std::string(inboxPopupScene), view());
    popup.backdrop(0.8f);
    popup.panel("image/inbox/wooden-frame.png", {240, 160}, {480, 290});
    popup.titlePlate({240, 32});
    popup.title("YOUR MESSAGES", 0.5f);
    auto& list = popup.group().add<ScrollView>(verticalList({460, 180}));
    list.setPosition({10, 62});
    list_ = list.content();
    popup.button({"", "image/levelcomp/close.png", {452, 30}, {41, 40}}, popup.guard(500ms),
                 [this] { close(); });
    popup.show();
    buildRows();
}

void InboxPopup::destroy() {
    closing_ = true;
    social_.answerInbox = {};
}

// `rows_` gets its full size first, so that a row's index equals its request's index even where
// requests are skipped. If the second of three requests has no kind, rows 0 and 2 stand at y 25
// and 75, and `rows_[1].group` stays empty.
void InboxPopup::buildRows() {
    Game& game = social_.game;
    const auto me = readMe(game.app);
    rows_.resize(params_.reqList.size());
    walkRows(
        params_.reqList.size(), [this] { return closing_ || !list_; },
        [this, &game, me](std::size_t i, std::function<void()> next) {
            const InboxRequest& r = params_.reqList[i];
            // `next` must be called on every path through this step, or the rows after it would
            // not be built.
            if (!r.kind) {
                next();
                return;
            }
            const float y = nextY_;
            nextY_ += kRowStep;
            auto& row = list_->add<Group>();
            rows_[i].group = row;
            row.add<Image>(i % 2 == 0 ? "image/inbox/bg-box-1.png" : "image/inbox/bg-box-2.png",
                           Vec2{432, 47})
                .setPosition({230, y});
            row.add<Image>("image/boosts/default-photo.png", Vec2{36, 36}).setPosition({40, y});
            auto& text =
                row.add<Text>(requestText(r), TextStyle{std::string(fontName), 11, TextAlign::Left}, 170);
            text.setAnchor({0, 0.5f});
            text.setFillColor(kInk);
            text.setPosition({70, y});
            // Each button of the row has its own guard.
            auto guard = [&game] { return Guard::make(game.runtime.scheduler(), kRowRearm); };
            if (r.kind == RequestKind::energyReceive) {
                row.add<GuardedButton>(
                    ButtonLook{"ACCEPT", "image/inbox/accept-button.png", {350, y}, {76, 30}, 0.95f, 0.5f},
                    guard(), [this, &game, i] {
                        game.playSound(Sound::tapSound);
                        // The sum is held to `totalEnergy`; a player already there gains nothing,
                        // yet the row still goes.
                        game.wallet.setEnergy(
                            std::min(engine::addCapped(game.wallet.energy(), 1), totalEnergy));
                        removeRow(i);
                    });
            } else if (r.kind == RequestKind::energySend) {
                // When the player's own record can't be read, there is no last gift to look up and
                // SEND is open.
                const bool open =
                    !me || giftOpen(game.db.lastEnergyRequest(me->id, r.fromId), game.deviceSeconds());
                auto& disabled = row.add<Image>("image/inbox/send-button-disable.png", Vec2{76, 30});
                disabled.setPosition({350, y});
                disabled.setVisible(!open);
                const auto sendGuard = guard();
                auto& send = row.add<GuardedButton>(
                    ButtonLook{"SEND", "image/inbox/send-button.png", {350, y}, {76, 30}, 0.95f, 0.6f},
                    sendGuard, [this, &game, i, sendGuard] {
                        game.playSound(Sound::tapSound);
                        sendTo_ = params_.reqList[i].fromId;
                        sendRow_ = i;
                        // Kept as a weak pointer, so a guard that has gone with its button is
                        // simply not found later.
                        sendGuard_ = sendGuard;
                    });
                send.setVisible(open);
                send.setEnabled(open);
            }
            row.add<GuardedButton>(ButtonLook{"", "image/inbox/cancle.png", {436, y - 12}, {20, 20}}, guard(),
                                   [this, &game, i] {
                                       game.playSound(Sound::tapSound);
                                       removeRow(i);
                                   });
            FriendRecord sender;
            for (const auto& f : params_.friendsData)
                if (f.id == r.fromId) sender = f;
            // A picture is tried when it is cached or the sender is in the friend list. Otherwise
            // the default photo stays and the walk goes straight on.
            if (social_.pictures.cached(r.fromId) || !sender.id.empty()) {
                if (sender.id.empty()) sender.id = r.fromId;
                showPicture(game, social_.pictures, row, sender, {40, y}, {30, 30},
                            [next = std::move(next)](bool) { next(); });
            } else {
                next();
            }
        });
}

// An index out of range or a row whose group is gone is ignored, and `after` is then not run.
void InboxPopup::removeRow(std::size_t index, std::function<void()> after) {
    if (index >= rows_.size() || !rows_[index].group) return;
    if (--remaining_ == 0) {
        auto& none = view().add<Text>("There Are No Messages!",
                                      TextStyle{std::string(fontName), 13, TextAlign::Center});
        none.setFillColor(kBlack);
        none.setPosition({240, 160});
    }
    Group& row = *rows_[index].group;
    row.transition({.x = -300, .alpha = 0, .time = 500ms}).then([this, index, after = std::move(after)] {
        for (std::size_t later = index + 1; later < rows_.size(); ++later) {
            // The contents of a row are placed at their y inside the group, so the group's own y
            // is only an offset, which drops by 50 for a row removed above it.
            if (const auto& below = rows_[later].group)
                below->transition({.y = below->y() - kRowStep, .time = 200ms});
        }
        if (rows_[index].group) rows_[index].group->removeSelf();
        if (after) after();
    });
}

// A non-empty `sendTo_` means that a send is waiting, and without one the status is ignored.
// Success records the time that `giftOpen` is later asked about, then clears `sendTo_` so that a
// repeated status does nothing. The overlay is hidden only after the row has slid out.
void InboxPopup::answer(std::string_view status) {
    Game& game = social_.game;
    if (sendTo_.empty()) return;
    if (status == "success") {
        if (const auto me = readMe(game.app))
            game.db.recordEnergyRequest(me->id, sendTo_, game.deviceSeconds());
        sendTo_.clear();
        removeRow(sendRow_, [this, &game] {
            game.app.popupFlag = false;
            scenes().hideOverlay();
        });
    } else if (status == "failed" || status == "cancelled") {
        sendTo_.clear();
        // Releasing the guard lets SEND be tapped again without waiting out the re-arm time.
        if (auto guard = sendGuard_.lock()) guard->release();
    }
}

void InboxPopup::close() {
    Game& game = social_.game;
    // Set before the 400 ms fade starts, so no more rows are begun while the overlay is leaving.
    closing_ = true;
    game.app.popupFlag = false;
    scenes().hideOverlay(Effect::CrossFade, 400ms);
}

}  // namespace gw
