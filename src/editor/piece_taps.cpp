/*
 * Turns taps on a drawn piece into edits of the level document. An arrow flips its record's
 * direction at once; for other parts tapPart looks up the piece's tap action in the palette, then
 * changes the record, deletes the piece or opens an overlay. Edits that keep the piece end in a
 * redraw of that piece, while a deletion redraws everything. The force picker lies over the view
 * and writes its choice back when Done is released.
 */
#include "core/game.h"
#include "editor/editor.h"
#include "editor/overlays.h"
#include "editor/palette.h"
#include "editor/scene_kit.h"
#include "engine/scenes/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picker_wheel.h"

#include <cmath>

namespace gw {

using namespace engine;
using namespace editor_kit;
using namespace std::chrono_literals;

namespace {

using Role = PartId::Role;

}  // namespace

bool CreateLevel::tapPart(std::size_t index, PartId id, int taps) {
    auto& pieces = editor_.document.pieces;
    if (index >= pieces.size()) return true;
    Piece& piece = pieces[index];
    // An arrow acts whatever the tap count and returns before the palette is asked, so a tap on it
    // can't also turn the lift door beneath it.
    if (id.role == Role::arrow) {
        if (auto* lift = std::get_if<LiftDoorRecord>(&piece.record))
            lift->door.swing = lift->door.swing == Swing::right ? Swing::left : Swing::right;
        if (auto* tank = std::get_if<LaserTankRecord>(&piece.record))
            tank->direction = tank->direction == Facing::right ? Facing::left : Facing::right;
        drawOne(index);
        return true;
    }
    const TapAction action = paletteRowOf(piece).tap;
    const bool body = id.role == Role::whole;
    // Erasing shifts the later pieces down by one index and leaves `piece` no longer naming this
    // one, so each use returns at once instead of reaching drawOne(index) below.
    auto remove = [&] {
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
        drawAll();
    };
    switch (action) {
        case TapAction::none: return true;
        case TapAction::remove:
            if (taps == 2) remove();
            return true;
        case TapAction::turn90:
            if (taps == 2) {
                remove();
                return true;
            }
            // std::get throws when the record holds another type, so the palette may give this
            // action only to kinds stored as a Placement.
            std::get<Placement>(piece.record).rotation += 90;
            break;
        case TapAction::turn10:
            if (taps != 1) return true;
            std::get<Placement>(piece.record).rotation += 10;
            break;
        case TapAction::mirror: {
            if (taps != 2) return true;
            auto& pipe = std::get<Placement>(piece.record);
            const std::string* factor = pipe.extra.find("scaleFactor");
            // The sign is read before the erase, which may remove the text `factor` points to.
            // With no entry, or "1", the new value is "-1"; a value starting with a minus becomes
            // "1". Erasing every match first leaves a single entry.
            const bool mirrored = factor && factor->starts_with('-');
            std::erase_if(pipe.extra.entries, [](const auto& entry) { return entry.first == "scaleFactor"; });
            pipe.extra.entries.emplace_back("scaleFactor", mirrored ? "1" : "-1");
            break;
        }
        case TapAction::turnDoor: {
            if (taps != 2 || !body) return true;
            auto& door = std::get<LiftDoorRecord>(piece.record).door;
            // The old turn is wrapped before the step is added: 270 gives 360, and 360 gives 90
            // rather than 450.
            door.rotation = std::fmod(door.rotation, 360.f) + 90;
            break;
        }
        case TapAction::addCake: {
            if (taps != 2 || !body) return true;
            auto& boss = std::get<BossRecord>(piece.record);
            // A new cake starts 30 above or below the first corner on the y axis, so a second one
            // covers a first that hasn't been moved. At the limit the tap only redraws.
            if (boss.cakes.size() < kMostCakes) boss.cakes.push_back(boss.corners.front() + Vec2{0, -30});
            break;
        }
        case TapAction::bonus:
            if (taps == 2)
                scenes().showOverlay(kFortuneOverlay,
                                     {.isModal = true, .effect = Effect::Fade, .params = index});
            return true;
        case TapAction::riders:
            if (taps == 2 && body)
                scenes().showOverlay(kRidersOverlay,
                                     {.isModal = true, .effect = Effect::Fade, .params = index});
            return true;
        case TapAction::swingForce:
            // The part that counts here is the pendulum's face, which drawPiece hooks as a point;
            // its base is hooked as the whole piece.
            if (taps == 2 && id.role == Role::point) openForcePicker(index);
            return true;
    }
    drawOne(index);
    return true;
}

// The pendulum's force and damping, chosen on a wheel and kept with "Done".
void CreateLevel::openForcePicker(std::size_t index) {
    // A picker still open is taken down first, so that picker_ refers to the one on show.
    if (picker_) picker_->removeSelf();
    static const std::vector<std::string> kForces{"100", "150", "200", "250", "300",
                                                  "350", "400", "450", "500"};
    static const std::vector<std::string> kDampings{"0.05", "0.1", "0.2", "0.4", "0.6", "0.8",
                                                    "1.0",  "1.2", "1.4", "1.6", "1.8", "2.0"};
    auto& group = view().add<Group>();
    picker_ = group;
    // The cover goes in before the wheel and the button, so they lie over it and still get their
    // touches.
    touchCover(group, 120);
    label(group, "Force", {190, 62}, 12);
    label(group, "Damping", {290, 62}, 12);
    auto& wheel = group.add<PickerWheel>(PickerWheelStyle{.columns = {{kForces, 3, 100}, {kDampings, 0, 100}},
                                                          .font = std::string(fontName),
                                                          .fontSize = 14,
                                                          .rowHeight = 26});
    wheel.setPosition({140, 75});
    ButtonStyle done;
    done.id = "Done";
    done.label = "Done";
    done.font = std::string(fontName);
    done.fontSize = 12;
    done.size = {50, 30};
    // The wheel is held by reference, which works because it and this button belong to the same
    // group. The piece is held by index and looked up again on release, so an index past the end
    // or another kind of record changes nothing.
    done.onRelease = [this, index, &wheel](const ButtonEvent&) {
        const auto values = wheel.values();
        auto& pieces = editor_.document.pieces;
        if (index < pieces.size()) {
            if (auto* pendulum = std::get_if<PendulumRecord>(&pieces[index].record))
                chooseSwing(*pendulum, values.at(0).text, values.at(1).text);
        }
        picker_->removeSelf();
        picker_ = {};
    };
    group.add<Button>(done).setPosition({50, 40});
}

}  // namespace gw
