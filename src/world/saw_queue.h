#pragma once
// The saws of one attempt: the level's tray, the rescue saws that can take its place, the
// selected source (the tray, or a stock of weapon or power saws) and the counts that firing,
// retirement, fortune bonuses and rescues move. It draws nothing: the HUD and the launcher follow
// what it says. `attempts` never goes below 0: with no level saw left there is no launcher to fire.
#include "world/saw_kind.h"

#include <array>
#include <optional>
#include <vector>

namespace gw {

// Stock and unlock state of the seven stocked kinds: the weapon saws as the wallet holds them,
// the powers as this attempt's power buttons do.
struct SawStock {
    std::array<int, kStockedSaws.size()> count{};
    std::array<bool, kStockedSaws.size()> unlocked{};

    int& of(SawKind kind) { return count[static_cast<std::size_t>(kind)]; }
    int of(SawKind kind) const { return count[static_cast<std::size_t>(kind)]; }
    void unlock(SawKind kind, bool open = true) { unlocked[static_cast<std::size_t>(kind)] = open; }
    bool usable(SawKind kind) const { return of(kind) > 0 && unlocked[static_cast<std::size_t>(kind)]; }
    bool noneUsable() const;  // every stocked kind is empty or locked
};

// The rescues that give saws, and what each gives.
enum class Rescue { watchVideo, gemsPurchase };
struct RescueSaws {
    SawKind kind;
    int count;
};
RescueSaws rescueSawsFor(Rescue rescue, bool hammerUnlocked);

// Which list a launcher is built from; `none` means no launcher (the current one goes).
enum class LauncherList { none, tray, rescue, selection };

struct FortuneBonus {
    SawKind kind;
    int count;
    bool counted = false;  // the launcher has taken it into its shots
};

class SawQueue {
public:
    // `tray` is the level's saws in firing order, the extra saw included (LevelFile::tray()).
    explicit SawQueue(std::vector<SawKind> tray);

    int attempts() const { return attempts_; }              // level or rescue saws left to fire
    int totalSaw() const { return totalSaw_; }              // the tray's size, or the rescue's
    int sawRemove() const { return sawRemove_; }            // level or rescue saws not yet retired
    int usedSawCount() const { return usedSawCount_; }      // level and rescue saws fired
    int rescueAttempts() const { return rescueAttempts_; }  // 0 once the last one has gone
    void setRescueAttempts(int value) { rescueAttempts_ = value; }
    bool rescueGiven() const { return rescueGiven_; }              // the rescue saws stand in for the tray
    std::optional<SawKind> selected() const { return selected_; }  // empty: the tray

    const std::vector<SawKind>& tray() const { return tray_; }
    const std::vector<SawKind>& rescueSaws() const { return rescue_; }
    const std::vector<SawKind>& selection() const { return selection_; }  // one entry per unit in stock
    const std::vector<SawKind>& list(LauncherList list) const;
    const std::vector<FortuneBonus>& fortune() const { return fortune_; }
    // The fortune bonus saws at the end of the list now in play (the tray, or the rescue saws).
    int bonusSaws() const { return rescueGiven_ ? rescueBonusSaws_ : trayBonusSaws_; }

    // The list the tray (or the rescue saws) launches from now: none once no level saw is left.
    LauncherList levelSawList() const;
    // The kind a launcher built from `list` holds: the selected stock's kind, else the next level
    // saw to fire; nothing when none is left.
    std::optional<SawKind> loadedKind(LauncherList list) const;

    // Choosing a source. Each returns the list the new launcher is built from.
    LauncherList selectTray();
    LauncherList selectStock(SawKind kind, int units);  // Skip builds no launcher: it sweeps at once
    // After the free power gift, the first usable of Skip, spike, big saw, normal, fire, hammer,
    // tapDown; nothing while Skip is already selected or nothing is usable.
    std::optional<SawKind> selectAfterGift(const SawStock& stock);

    // A level or rescue saw leaves the launcher. False, changing nothing, when none is left.
    bool fireLevelSaw();
    // The selected stock's last unit was fired. Back to the tray, or, with `switchOnItsOwn` (the
    // player is being rescued), to level saws still in play, then to the first usable of Skip,
    // spike, big saw, normal, fire, hammer, tapDown other than the kind that ran out.
    std::optional<SawKind> stockRanOut(SawKind kind, const SawStock& stock, bool switchOnItsOwn);

    struct NextLauncher {
        LauncherList list = LauncherList::none;
        bool rescueEnded = false;  // the rescue saws ran out under a stock: the rescue state ended
    };
    // What firing builds next, by the selected source and whether rescue saws were given.
    NextLauncher nextAfterShot();

    void retire();  // a level or rescue saw left play
    // A fortune zombie died: one more shot, and `count` saws of `kind` at the end of the queue.
    void addFortune(SawKind kind, int count);
    int takeFortunes();  // the saws of bonuses not yet counted, now counted
    // The rescue saws replace the tray. False, changing nothing, once a rescue has given saws.
    bool giveRescue(RescueSaws saws);
    void endRescue();

private:
    std::vector<SawKind> tray_, rescue_, selection_;
    std::vector<FortuneBonus> fortune_;
    std::optional<SawKind> selected_;
    int attempts_, totalSaw_, sawRemove_;
    int usedSawCount_ = 0;
    int trayBonusSaws_ = 0, rescueBonusSaws_ = 0;
    int rescueAttempts_ = 1;
    bool rescueGiven_ = false;
};

}  // namespace gw
