/*
 * Draws the attempt's saw queue, the wallet and the score, and keeps no copy of their state. The
 * constructor puts down the bottom bar and the two groups for tray and highlight, then the
 * counters and the score. Each TrayChanged makes redraw() empty both groups and build them again
 * from the queue, using trayCells() for the pictures and trayHighlightStretch() for the width. The
 * balance labels and the score are created once and then follow their own listeners, which end
 * with the labels.
 */
#include "play/hud.h"

#include "core/balance_label.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/base/format.h"
#include "engine/display/image.h"
#include "play/level.h"
#include "world/attempt.h"

#include <fmt/format.h>

#include <algorithm>

namespace gw {

using namespace engine;

namespace {

constexpr Vec2 kFirstCellSize{23, 25}, kCellSize{22, 25}, kIconSize{20, 20}, kBonusIconSize{22, 25};
constexpr Vec2 kTrayHighlightSize{125, 47};
constexpr float kTrayHighlightScalePerSaw = 0.2f;  // 25 of its 125 points per saw
// A fortune's bonus saws widen it a little less than a cell each, a lone rescue saw a little more.
constexpr float kTrayHighlightScalePerBonusSaw = 0.19f;
// On the 125-point picture this is 27.5 points, against 25 for an ordinary saw and 23.75 for a
// bonus saw.
constexpr float kTrayHighlightScaleLoneRescue = 0.22f;
constexpr Vec2 kPowerHighlightSize{46, 41}, kWeaponHighlightSize{46, 36};
constexpr float kPowerHighlightY = 302, kWeaponHighlightY = 300;
// Indexed by powerSlot(), so this order and the cases there must change together.
constexpr std::array<float, 4> kPowerX{48, 94, 140, 186};     // trajectory, spike, big saw, Skip
// Indexed by sawCodeOf() - 1, so the weapon saws' codes must run from 1 to 4 in this order; at()
// throws for a code outside them.
constexpr std::array<float, 4> kWeaponX{248, 294, 340, 386};  // normal, fire, hammer, tapDown
constexpr Vec2 kGemBox{320, 18}, kCoinBox{415, 18}, kCounterBoxSize{82, 30};
constexpr Vec2 kGemLabel{323, 13}, kCoinLabel{418, 15};
constexpr float kWideCoinLabelX = 415;  // six figures and more
constexpr int kWideCoins = 99999;
constexpr float kCoinLabelScale = 0.5f;
// The part of a counter box right of its icon, from its centre, where the number is written.
constexpr float kNumberFromX = -17, kNumberToX = 34;
constexpr Vec2 kScoreLabel{180, 11};
constexpr float kScoreScale = 0.9f;
constexpr float kFiredIconAlpha = 0.5f;

Image& picture(Group& group, std::string path, Vec2 size, Vec2 centre) {
    auto& image = group.add<Image>(std::move(path), size);
    image.setPosition(centre);
    return image;
}

// A long balance stays inside its box: it moves away from the icon and, when even that is not
// enough, is drawn smaller.
void keepInBox(BitmapText& label, float wantedX, float scale, float boxX) {
    const float from = boxX + kNumberFromX, to = boxX + kNumberToX, room = to - from;
    // Set afresh on every call, so a label shrunk for a long balance grows back when the balance
    // gets shorter.
    label.setScale(scale);
    float width = label.width() * scale;
    // For the coin box at 415 the room runs from 398 to 449, 51 points. A label 40 wide that wants
    // 415 is moved to 418; one 60 wide is scaled by 51/60 and ends centred at 423.5.
    if (width > room) {
        label.setScale(scale * room / width);
        // Without this the lower bound of the clamp below would exceed the upper one, which
        // std::clamp does not allow.
        width = room;
    }
    label.setX(std::clamp(wantedX, from + width / 2, to - width / 2));
}

// Every kind without a case of its own lands on slot 0, the trajectory button, so a new power
// needs a case here as well as a place in kPowerX.
std::size_t powerSlot(SawKind power) {
    switch (power) {
        case SawKind::spike: return 1;
        case SawKind::bigSaw: return 2;
        case SawKind::skip: return 3;
        default: return 0;
    }
}

// The cells and the highlight's width both read their list through here, so they count the same
// saws.
std::vector<SawKind> const& cellsInPlay(const SawQueue& saws) {
    return saws.rescueGiven() ? saws.rescueSaws() : saws.tray();
}

TrayPicture frameAt(int k, int count) {
    // Tested before the right end, so a tray of one cell gets the left cap unmirrored. The right
    // cap goes by the whole list, bonus saws included.
    if (k == 0) return {"image/power/1_small-bord.png", kFirstCellSize};
    if (k == count - 1) return {"image/power/1_small-bord.png", kFirstCellSize, true};
    return {"image/power/2_small-bord.png", kCellSize};
}

}  // namespace

// With four saws of which one is a bonus, own is 3: cell 0 takes the left marker, cell 1 the
// middle one, cell 2 the mirrored marker that never shows, and cell 3 the bonus marker, while the
// right frame cap also falls on cell 3.
std::vector<TrayCell> trayCells(const SawQueue& saws) {
    const std::vector<SawKind>& kinds = cellsInPlay(saws);
    const int count = static_cast<int>(kinds.size());
    // Above zero it also tells that the list is not empty, which the kinds.front() below relies
    // on.
    const int own = count - saws.bonusSaws();  // the cells before any bonus saw
    const bool rescue = saws.rescueGiven();
    // Rescued normal saws stand in the tray without frames; rescued hammers have theirs.
    const bool framed = !rescue || (own > 0 && kinds.front() == SawKind::hammer);
    std::vector<TrayCell> cells;
    for (int k = 0; k < count; ++k) {
        const SawKind kind = kinds[static_cast<std::size_t>(k)];
        // A single own saw does not count as last, so its marker can show and it keeps its
        // ordinary icon.
        const bool last = k > 0 && k == own - 1;
        TrayCell cell{.frame = framed ? std::optional(frameAt(k, count)) : std::nullopt,
                      .marker = {"image/power/2_silect-small-bord.png", kCellSize},
                      .icon = {fmt::format("weapon/{}/saw.png", sawKindName(kind)), kIconSize}};
        if (k >= own) {
            cell.marker = {"image/power/1_silect-small-bord.png", kFirstCellSize, true};
        } else if (k == 0) {
            cell.marker = {rescue && !framed ? "image/power/2_silect-small-bord.png"
                                             : "image/power/1_silect-small-bord.png",
                           kFirstCellSize};
        } else if (last) {
            cell.marker = {"image/power/1_silect-small-bord.png", kFirstCellSize, true};
            cell.markerNeverShows = true;
        }
        if (last && !rescue && kind == SawKind::normal)
            cell.icon = {"image/power/Bonus-saw.png", kBonusIconSize};
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Five own saws and two bonus saws give 0.2 * 5 + 0.19 * 2 = 1.38, a highlight 172.5 points wide.
float trayHighlightStretch(const SawQueue& saws) {
    const int bonus = saws.bonusSaws();
    const int own = static_cast<int>(cellsInPlay(saws).size()) - bonus;
    const float perSaw =
        saws.rescueGiven() && own == 1 ? kTrayHighlightScaleLoneRescue : kTrayHighlightScalePerSaw;
    return perSaw * static_cast<float>(own) + kTrayHighlightScalePerBonusSaw * static_cast<float>(bonus);
}

Hud::Hud(Level& level) : level_(level) {
    Group& hud = level.hud();
    auto& bar = picture(hud, "image/power/bottom_box.png", {362, 50}, bottomBarCentre);
    swallowInput(bar);
    tray_ = hud.add<Group>();
    highlights_ = hud.add<Group>();
    drawCounters();
    drawScore();
    redraw();
    Attempt& attempt = level.attempt();
    attempt.events().listen([this](const TrayChanged&) { redraw(); }, attempt.lifetime());
}

void Hud::redraw() {
    Attempt& attempt = level_.attempt();
    const SawQueue& saws = attempt.saws;
    tray_->removeAll();
    const std::vector<TrayCell> cells = trayCells(saws);
    // attempts() counts down the saws left: with 5 in all and 3 left, next is 2, so cells 0 and 1
    // are dimmed and cell 2 carries the marker. With none left every cell is dimmed and no marker
    // shows.
    const int next = saws.totalSaw() - saws.attempts();
    auto draw = [this](const TrayPicture& shown, int k) -> Image& {
        auto& image = picture(*tray_, shown.path, shown.size,
                              {trayCellX + trayCellStep * static_cast<float>(k), trayY});
        if (shown.mirrored) image.setScale(-1, 1);
        return image;
    };
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        const TrayCell& cell = cells[static_cast<std::size_t>(k)];
        if (cell.frame) draw(*cell.frame, k);
        draw(cell.marker, k).setVisible(k == next && saws.attempts() > 0 && !cell.markerNeverShows);
    }
    // Icons lie above every frame and marker.
    for (int k = 0; k < static_cast<int>(cells.size()); ++k)
        draw(cells[static_cast<std::size_t>(k)].icon, k).setAlpha(k < next ? kFiredIconAlpha : 1);
    drawHighlights();
}

Vec2 Hud::highlightCentre(std::optional<SawKind> source) {
    // This is the tray's left edge, not its middle; it goes with the left anchor that
    // drawHighlights() sets.
    if (!source) return {trayLeft, trayY};
    if (isWeaponSaw(*source))
        return {kWeaponX.at(static_cast<std::size_t>(sawCodeOf(*source) - 1)), kWeaponHighlightY};
    return {kPowerX.at(powerSlot(*source)), kPowerHighlightY};
}

void Hud::drawHighlights() {
    highlights_->removeAll();
    const SawQueue& saws = level_.attempt().saws;
    const std::optional<SawKind> source = saws.selected();
    if (!source) {
        auto& tray = picture(*highlights_, "image/power/1_silect.png", kTrayHighlightSize, {trayLeft, trayY});
        // Anchored at its left edge, the picture grows to the right when stretched and its start
        // stays at x = 10.
        tray.setAnchor({0, 0.5f});
        tray.setScale(trayHighlightStretch(saws), 1);
        return;
    }
    const bool weapon = isWeaponSaw(*source);
    picture(*highlights_, weapon ? "image/power/3_silect.png" : "image/power/2_silect.png",
            weapon ? kWeaponHighlightSize : kPowerHighlightSize, highlightCentre(source));
}

void Hud::drawCounters() {
    Game& game = level_.game;
    Group& hud = level_.hud();
    picture(hud, "image/power/energy-number-box.png", kCounterBoxSize, kGemBox);
    picture(hud, "image/power/coin-number-box.png", kCounterBoxSize, kCoinBox);
    // The labels must exist before the listeners below are registered: keepInBox() measures the
    // text, so it has to run after a label has taken its new number.
    auto& gems = addBalanceLabel(game, hud, Currency::gems, kGemLabel, hudLabelScale);
    auto& coins = addBalanceLabel(game, hud, Currency::coins, kCoinLabel, kCoinLabelScale);
    gems_ = gems;
    coins_ = coins;
    // A balance of 99999 asks for x = 418 and one of 100000 for 415, before keepInBox() has its
    // say.
    auto placeCoins = [&coins](int balance, float scale) {
        keepInBox(coins, balance > kWideCoins ? kWideCoinLabelX : kCoinLabel.x, scale, kCoinBox.x);
    };
    keepInBox(gems, kGemLabel.x, hudLabelScale, kGemBox.x);
    placeCoins(game.wallet.coins(), kCoinLabelScale);
    // Heard after the labels have taken their new numbers.
    game.runtime.events().listen(
        [&gems](const WalletChanged&) { keepInBox(gems, kGemLabel.x, hudLabelScale, kGemBox.x); },
        gems.lifetime());
    game.runtime.events().listen(
        [placeCoins](const WalletChanged& e) {
            placeCoins(e.coins, hudLabelScale);  // a redrawn balance takes the HUD's usual size
        },
        coins.lifetime());
}

void Hud::drawScore() {
    Attempt& attempt = level_.attempt();
    auto& score = level_.hud().add<BitmapText>(std::string(btnfont), formatNumber(attempt.totalZombieScore()),
                                               TextAlign::Center);
    score.setPosition(kScoreLabel);
    score.setScale(kScoreScale);
    score_ = score;
    // The reference to the label is good for as long as the listener lives, since both end
    // together.
    attempt.events().listen([&score](const ScoreChanged& e) { score.setText(formatNumber(e.total)); },
                            score.lifetime());
}

}  // namespace gw
