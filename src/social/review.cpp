/*
 * Builds the review request, the boost help and the GameCenter share popup. The review request
 * pushes itself on the popup stack, while the other two return their group for the caller to show.
 * The review request and the share popup raise popupFlag while they are open, and their closing
 * paths must lower it again. Delayed steps hold the group as a Ref because it may be gone when
 * they run.
 */
#include "social/review.h"

#include "core/alerts.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/transitions.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Color kInk = Color::rgb255(69, 45, 20);
constexpr Color kRed = Color::rgb255(200, 30, 20);

// The store page an accepted request opens: this build runs on one platform, with one store.
void openStorePage(Game& game) {
    const auto& pages = game.services.settings.storePages;
    (void)game.services.links.open(pages.main);
}

}  // namespace

// Returns null, building nothing and never calling onClose, once the request has been accepted;
// callers have to allow for that. With `inside` the popup is built into that group instead of its
// own.
Group* rateUs(Game& game, std::function<void()> onClose, Group* inside) {
    if (game.saves.kpData->rateUsCount) return nullptr;
    Popup popup = inside ? Popup(game, "rateUs", *inside) : Popup(game, "rateUs");
    popup.backdrop(0.9f);
    popup.panel("image/levelcomp/backBg.png", {240, 170}, {340, 240});
    popup.picture("image/review/rays.png", {240, 108}, Vec2{150, 150});
    popup.picture("image/review/review.png", {240, 108}, Vec2{104, 77});
    popup.titlePlate({240, 50});
    popup.title("Please Review Game", 0.5f);
    popup.picture("image/review/textback.png", {240, 196}, Vec2{290, 62});
    popup.lines(
        {"Enjoying The Game? Ratings & Comments", "From You Means More Levels,", "More Fun & More Updates!"},
        {12, kInk, 240, 178, 18});
    const Ref<Group> group(popup.group());
    // Stays up until finish lowers it, which all exits below go through.
    game.app.popupFlag = true;

    // Every way out takes the request away first, then `between` (the close's resume), then goes on.
    auto finish = [&game, group, onClose](const std::function<void()>& between = {}) {
        // The order matters: onClose may open the next popup or level, so this one is off the
        // stack and popupFlag is down before it runs.
        if (group) game.popups.close(*group);
        if (between) between();
        game.app.popupFlag = false;
        if (onClose) onClose();
    };
    popup.button({"OK, GREAT", "hourlyBonus/more-cash.png", {240, 257}, {112, 42}, 0.95f, 0.6f},
                 popup.guard(std::nullopt), [&game, finish] {
                     later(game, 100ms, [&game, finish] {
                         if (game.app.internet) {
                             // Marked as accepted just before the store page opens. Offline the
                             // mark is not set, so the request can come back after a later level.
                             game.saves.kpData.edit().rateUsCount = true;
                             openStorePage(game);
                             finish();
                         } else {
                             // The note stands on its own entry; the way on closes only this one.
                             popIn(connectionErrorScreen(game), 200ms);
                             finish();
                         }
                     });
                 });
    auto& close = popup.button(
        {"", "image/levelcomp/close.png", {398, 62}, {41, 40}}, popup.guard(std::nullopt), [&game, finish] {
            // Only this exit sends Resume, passed as `between`: it goes out after the popup has
            // closed and before onClose.
            later(game, 200ms,
                  [&game, finish] { finish([&game] { game.runtime.events().send(Resume{}); }); });
        });
    // The callback given to push presses the close button, so leaving that way runs the same steps
    // as a tap on it, Resume included.
    return &popup.push([close = Ref<GuardedButton>(close)] {
        if (close) close->trigger();
    });
}

Group& boostHelp(Game& game) {
    Popup popup(game, "boostHelp");
    popup.backdrop(0.9f);
    popup.panel("images/levelcomp/wooden-bg.png", {240, 165}, {380, 290});
    popup.text("BOOST HELP", 24, kWhite, {240, 45}, "Aller Display");
    popup.text("Use Boost To Help Beat Level", 13, Color::rgb255(255, 230, 180), {240, 75});
    struct Tile {
        const char* name;
        const char* picture;
    };
    const Tile tiles[] = {{"Bouncy Ball", "images/bouncy-ball.png"},
                          {"Metal Ball", "images/power-metalball.png"},
                          {"Tiny Bomb", "images/tinyBomb-1.png"},
                          {"Mace Ball", "images/power-mace-ball.png"}};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows: i % 2 picks the column and i / 2 the row, so i = 3 lands at
        // {330, 215}.
        const Vec2 at{150.f + 180.f * static_cast<float>(i % 2), 130.f + 85.f * static_cast<float>(i / 2)};
        popup.picture("images/boosts/boost-help-white-bg.png", at, Vec2{170, 76});
        popup.picture(tiles[i].picture, {at.x - 55, at.y}, Vec2{44, 44});
        popup.text(std::string(tiles[i].name) + " Blah Blah Blah Blah Blah Blah Blah Blah", 10, kInk,
                   {at.x + 24, at.y}, {}, 100);
    }
    popup.button({"", "image/boosts/close.png", {415, 35}, {41, 40}}, popup.guard(std::nullopt),
                 [group = Ref<Group>(popup.group())] {
                     // The group was not pushed here, so it is simply taken out of its parent.
                     if (group) group->removeSelf();
                 });
    return popup.group();
}

Group& gameCenterShare(Game& game, std::function<void()> onClose) {
    game.app.popupFlag = true;
    Popup popup(game, "gameCenterShare");
    popup.backdrop(0.9f);
    popup.panel("image/levelcomp/backBg.png", {240, 165}, {340, 240});
    popup.picture("image/share/logo.png", {240, 82});
    popup.picture("image/share/icon_gameCenter.png", {118, 160}, Vec2{44, 44});
    popup.text("Challenge Your GameCenter Friends", 14, kInk, {255, 135});
    // Three texts, because FREE has its own colour. They are created at x = 0 and placed once
    // their widths are known.
    auto& andGet = popup.text("And Get ", 14, kInk, {0, 158});
    auto& free = popup.text("FREE", 14, kRed, {0, 158});
    auto& stuff = popup.text(" Stuff", 14, kInk, {0, 158});
    // Sets the three side by side, centred on x = 255. With widths 50, 30 and 40 the total is 120
    // and the line starts at 195; the centres come to 220, 260 and 295, and the line ends at 315.
    const float width = andGet.width() + free.width() + stuff.width();
    andGet.setX(255 - width / 2 + andGet.width() / 2);
    free.setX(andGet.x() + andGet.width() / 2 + free.width() / 2);
    stuff.setX(free.x() + free.width() / 2 + stuff.width() / 2);
    popup.picture("image/boosts/coins.png", {220, 185}, Vec2{20, 20});
    popup.text("250 Coins", 15, kInk, {262, 185});
    const Ref<Group> group(popup.group());
    // The picture carries its own icon at the left: the label stands right of it.
    // Its sign-in is never handed to a game service: a tap only sounds, and not while a tunnel opens.
    const auto loginGuard = popup.guard(1500ms);
    loginGuard->setGate([&game] { return !game.app.UnlockEpisode; });
    auto& login = popup.button({"", "image/share/login.png", {240, 235}, {170, 40}}, loginGuard, [] {});
    auto& label = login.add<BitmapText>(std::string(btnfont), "Login To GameCenter", TextAlign::Center);
    // Measured at the text's natural width, before any scale is set, so the label can be fitted to
    // the room beside the icon.
    label.setScale(fitScale(label.width(), 0.45f, 120));
    label.setPosition({14, -1});
    popup.button({"", "image/levelcomp/close.png", {398, 58}, {41, 40}}, popup.guard(std::nullopt),
                 [&game, group, onClose] {
                     // Lowered at the tap, before the fade; onClose is handed to fadeOut along
                     // with the group.
                     game.app.popupFlag = false;
                     if (group) fadeOut(game, *group, 100ms, onClose);
                 });
    return popup.group();
}

}  // namespace gw
