/*
 * Keeps the lists and counts that decide which saw comes next. Firing a level saw lowers
 * `attempts_` at once, while `sawRemove_` waits for retire(), so the gap between them is the saws
 * still in play. Firing takes nothing out of a list; the place in it follows from the counts. A
 * selected stock overrides that place until it is reset, and a rescue swaps the list and restarts
 * the counts together.
 */
#include "world/saw_queue.h"

#include <algorithm>

namespace gw {
namespace {

// The order in which a source is picked for the player: the sweep first, then the powers, then
// the weapon saws.
constexpr std::array kPickOrder{SawKind::skip, SawKind::spike,  SawKind::bigSaw, SawKind::normal,
                                SawKind::fire, SawKind::hammer, SawKind::tapDown};

std::optional<SawKind> firstUsable(const SawStock& stock, std::optional<SawKind> except = std::nullopt) {
    for (SawKind kind : kPickOrder) {
        if (kind != except && stock.usable(kind)) return kind;
    }
    return std::nullopt;
}

}  // namespace

bool SawStock::noneUsable() const {
    return std::none_of(kStockedSaws.begin(), kStockedSaws.end(),
                        [this](SawKind kind) { return usable(kind); });
}

RescueSaws rescueSawsFor(Rescue rescue, bool hammerUnlocked) {
    if (rescue == Rescue::watchVideo) return {SawKind::normal, 1};
    return {hammerUnlocked ? SawKind::hammer : SawKind::normal, 3};
}

SawQueue::SawQueue(std::vector<SawKind> tray)
    : tray_(std::move(tray)),
      attempts_(static_cast<int>(tray_.size())),
      totalSaw_(attempts_),
      sawRemove_(attempts_) {}

const std::vector<SawKind>& SawQueue::list(LauncherList list) const {
    // Static, so the reference returned for `none` outlives the call.
    static const std::vector<SawKind> kNone;
    switch (list) {
        case LauncherList::tray: return tray_;
        case LauncherList::rescue: return rescue_;
        case LauncherList::selection: return selection_;
        case LauncherList::none: break;
    }
    return kNone;
}

LauncherList SawQueue::levelSawList() const {
    if (attempts_ <= 0) return LauncherList::none;
    return rescueGiven_ ? LauncherList::rescue : LauncherList::tray;
}

std::optional<SawKind> SawQueue::loadedKind(LauncherList from) const {
    if (from == LauncherList::none) return std::nullopt;
    // A selected stock wins over the list passed in, even when that is the tray.
    if (selected_) return selected_;
    const auto& saws = list(from);
    // The index is the number of saws already fired: with a total of 5 and 3 attempts left it is
    // 2, the third saw.
    int next = totalSaw_ - attempts_;
    if (attempts_ <= 0 || next < 0 || next >= static_cast<int>(saws.size())) return std::nullopt;
    return saws[static_cast<std::size_t>(next)];
}

LauncherList SawQueue::selectTray() {
    selected_.reset();
    return levelSawList();
}

LauncherList SawQueue::selectStock(SawKind kind, int units) {
    selected_ = kind;
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    selection_.assign(static_cast<std::size_t>(std::max(units, 0)), kind);
    return kind == SawKind::skip ? LauncherList::none : LauncherList::selection;
}

std::optional<SawKind> SawQueue::selectAfterGift(const SawStock& stock) {
    if (selected_ == SawKind::skip) return std::nullopt;
    auto kind = firstUsable(stock);
    if (kind) selectStock(*kind, stock.of(*kind));
    return kind;
}

bool SawQueue::fireLevelSaw() {
    if (attempts_ <= 0) return false;
    --attempts_;
    rescueAttempts_ = attempts_;
    ++usedSawCount_;
    return true;
}

// The selection is dropped even when nothing replaces it. A switch needs `sawRemove_` at 0, so a
// level saw that was fired but has not retired still holds it back.
std::optional<SawKind> SawQueue::stockRanOut(SawKind kind, const SawStock& stock, bool switchOnItsOwn) {
    selected_.reset();
    if (!switchOnItsOwn || sawRemove_ > 0) return std::nullopt;
    selected_ = firstUsable(stock, kind);
    // Only the sweep refills the selection: the other kinds keep the list they had.
    if (selected_ == SawKind::skip)
        selection_.assign(static_cast<std::size_t>(stock.of(SawKind::skip)), SawKind::skip);
    return selected_;
}

SawQueue::NextLauncher SawQueue::nextAfterShot() {
    if (selected_ == SawKind::skip) return {};
    if (!rescueGiven_) return {selected_ ? LauncherList::selection : levelSawList()};
    // Firing does not shrink `rescue_`, so this looks at the saws given, bonuses included, not at
    // those left. Under a selected stock a one-saw rescue ends here and a three-saw rescue goes
    // on.
    bool keepsRescue = selected_ ? rescue_.size() > 1 : !rescue_.empty();
    if (!keepsRescue) {
        endRescue();
        return {LauncherList::none, true};
    }
    return {selected_ ? LauncherList::rescue : levelSawList()};
}

void SawQueue::retire() {
    if (sawRemove_ > 0) --sawRemove_;
}

void SawQueue::addFortune(SawKind kind, int count) {
    fortune_.push_back({kind, count});
    // Total and attempts rise together, so the index in loadedKind() stays where it was: 5 - 3
    // becomes 6 - 4, still 2.
    ++attempts_;
    ++totalSaw_;
    ++sawRemove_;
    rescueAttempts_ = attempts_;
    auto& queue = rescueGiven_ ? rescue_ : tray_;
    queue.insert(queue.end(), static_cast<std::size_t>(std::max(count, 0)), kind);
    (rescueGiven_ ? rescueBonusSaws_ : trayBonusSaws_) += std::max(count, 0);
}

// Marks each bonus as it adds it, so a second call gives 0 until another fortune arrives.
int SawQueue::takeFortunes() {
    int saws = 0;
    for (FortuneBonus& bonus : fortune_) {
        if (bonus.counted) continue;
        bonus.counted = true;
        saws += bonus.count;
    }
    return saws;
}

bool SawQueue::giveRescue(RescueSaws saws) {
    if (rescueGiven_) return false;
    rescueGiven_ = true;
    rescue_.assign(static_cast<std::size_t>(std::max(saws.count, 0)), saws.kind);
    rescueBonusSaws_ = 0;
    // Equal counts put loadedKind() back at index 0, the first rescue saw.
    attempts_ = totalSaw_ = sawRemove_ = saws.count;
    selected_.reset();
    return true;
}

void SawQueue::endRescue() {
    rescueGiven_ = false;
    rescue_.clear();
}

}  // namespace gw
