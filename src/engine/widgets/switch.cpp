/*
 * Draws a two-state switch and flips it on a finished press. The constructor builds both looks
 * once; after that show() only swaps which one is visible. A touch goes through press_, and on a
 * release over face_ the state changes first and onPress runs after it, so the handler reads the
 * new state.
 */
#include "engine/widgets/switch.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace engine {

namespace {

const Color kTrackOn = Color::rgb255(76, 175, 80), kTrackOff = Color::rgb255(120, 120, 120);
const Color kMark = Color::rgb255(40, 40, 40);

Vec2 drawnSize(SwitchKind kind) {
    return kind == SwitchKind::OnOff ? Vec2{50, 28} : Vec2{24, 24};
}

}  // namespace

Switch::Switch(DisplayContext& context, SwitchStyle style)
    : Group(context), style_(std::move(style)), on_(style_.on) {
    setHandlesInput(true);
    build();
    setState(on_);
}

void Switch::build() {
    const bool pictures = !style_.onFile.empty() && !style_.offFile.empty();
    // Only drawn shapes get a default size. Pictures left at zero keep it, and Image is then given
    // no size at all.
    if (style_.size == Vec2{} && !pictures) style_.size = drawnSize(style_.kind);
    const Vec2 s = style_.size;
    if (pictures) {
        std::optional<Vec2> size;
        if (s != Vec2{}) size = s;
        offLook_ = &add<Image>(style_.offFile, size);
        onLook_ = &add<Image>(style_.onFile, size);
        face_ = offLook_;
    } else if (style_.kind == SwitchKind::OnOff) {
        auto& track = add<Rectangle>(s.x, s.y, s.y / 2);
        face_ = &track;
        // At the default 50 by 28 the knob has radius 11 and sits 11 to either side of the centre,
        // 3 inside the track's edge.
        auto& knobOff = add<Circle>(s.y / 2 - 3);
        knobOff.setX(-(s.x - s.y) / 2);
        auto& onGroup = add<Group>();
        auto& lit = onGroup.add<Rectangle>(s.x, s.y, s.y / 2);
        lit.setFillColor(kTrackOn);
        onGroup.add<Circle>(s.y / 2 - 3).setX((s.x - s.y) / 2);
        track.setFillColor(kTrackOff);
        offLook_ = &knobOff;
        onLook_ = &onGroup;
    } else {
        // A ring with a dot for a radio button, a box with a tick for a check box.
        const bool radio = style_.kind == SwitchKind::Radio;
        DisplayObject* ring = nullptr;
        if (radio) {
            ring = &add<Circle>(s.x / 2);
        } else {
            ring = &add<Rectangle>(s.x, s.y, 3);
        }
        face_ = ring;
        // An empty group stands in for the off look, so show() needs no null check; the ring stays
        // visible in both states.
        offLook_ = &add<Group>();
        DisplayObject& mark = radio ? static_cast<DisplayObject&>(add<Circle>(s.x / 4))
                                    : static_cast<DisplayObject&>(add<Rectangle>(s.x / 2, s.y / 2, 2));
        static_cast<Shape&>(mark).setFillColor(kMark);
        onLook_ = &mark;
    }
    if (!style_.caption.empty()) {
        auto& caption = add<Text>(style_.caption, style_.captionStyle);
        caption.setAnchor({1, 0.5f});
        caption.setX(-s.x / 2 - style_.captionGap);
        caption.setFillColor(style_.captionColor);
    }
}

void Switch::show() {
    onLook_->setVisible(on_);
    offLook_->setVisible(!on_);
}

void Switch::setState(bool on) {
    on_ = on;
    show();
    if (!on || style_.kind != SwitchKind::Radio || !parent()) return;
    Group& set = *parent();
    // Only direct children of the same parent form the set; a radio button nested in a further
    // group is not reached.
    for (int i = 0; i < set.numChildren(); ++i) {
        auto* other = dynamic_cast<Switch*>(&set.child(i));
        if (other && other != this && other->style_.kind == SwitchKind::Radio && other->on_) {
            other->on_ = false;
            other->show();
        }
    }
}

bool Switch::touch(TouchEvent& e) {
    if (press_.follow(*this, e, covers(*face_, e.position)) != PressTracker::Step::Released) return true;
    // A radio button already on stays on, yet its onPress still runs.
    setState(style_.kind == SwitchKind::Radio ? true : !on_);
    if (style_.onPress) style_.onPress(*this);
    return true;
}

// The flip is done in touch(); a second one here would undo it.
bool Switch::tap(const TapEvent&) {
    return true;
}

}  // namespace engine
