#pragma once
// What the parts of the launcher component share for one attempt: the setup, the current
// launcher, the locks and marks that outlive a single shot, and the timers of the component,
// which end with the attempt and with the component, whichever ends first.
#include "engine/time/scheduler.h"
#include "launcher/arrow.h"
#include "launcher/launcher.h"
#include "launcher/trajectory.h"

#include <functional>

namespace gw {

class Game;

class ArrowContext {
public:
    explicit ArrowContext(ArrowSetup s);

    ArrowSetup setup;
    Game& game;
    Attempt& attempt;
    Camera& camera;
    TrajectoryLib trajectory;

    engine::Ref<Launcher> current;  // the launcher that holds the next saw, if any
    // Every launcher built hears of it (the aiming step wires its touches).
    std::function<void(Launcher&)> onBuilt;
    // The aiming step lets go of the finger it holds, if any.
    std::function<void()> releaseFocus;

    bool fortuneOpen = true;                      // fortune bonuses are taken only while open
    bool fortuneClosed = false;                   // closed for the rest of the attempt
    bool tapHintArmed = true;                     // the level-25 tap hint is still to show
    engine::Ref<engine::Group> preview;           // the dotted trajectory, in the world group
    engine::Ref<engine::DisplayObject> banner;    // the slide-out hint banner
    engine::Ref<engine::DisplayObject> dropMark;  // where a tap-down saw was dropped

    engine::Group* world() const;
    bool stopped() const { return !life_.alive(); }
    std::weak_ptr<const void> watch() const { return life_.watch(); }
    void stop() { life_.end(); }

    // Timers that end with the attempt and with the component.
    engine::TimerHandle after(engine::Millis delay, std::function<void()> fn);
    engine::TimerHandle every(engine::Millis period, std::function<void()> fn);
    std::uint64_t eachFrame(std::function<void()> fn);
    void removeFrameListener(std::uint64_t id);

    // The seven stocked kinds as the wallet and this attempt's power buttons hold them now.
    SawStock stock() const;
    // One unit of a stocked kind is spent; the count left.
    int spendStock(SawKind kind);

    // The list a launcher is built from for the selected source now.
    LauncherList selectedList() const;
    // The current launcher goes; one built from `list` takes its place, when that list has a saw.
    // Whoever changed the queue says so on the attempt's bus.
    void rebuild(LauncherList list);
    void showWeapon();
    void setLevelButtonsActive(bool active);
    void trayChanged();

private:
    // Runs `fn` only while the component has not stopped.
    std::function<void()> guarded(std::function<void()> fn) const;

    engine::Lifetime life_;
};

}  // namespace gw
