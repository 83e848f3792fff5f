/*
 * Keeps a whole value from 0 to 100 and shows it by the length of the fill and the place of the
 * handle. Touches and setValue both go through setValue, which clamps the value and calls layout.
 * along turns a share of the track into a point and valueAt does the reverse, with the slider's
 * origin at the track's centre. Only touches reach the listener; setting the value from code does
 * not.
 */
#include "engine/widgets/slider.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinTouchBreadth = 30;  // a thin track is still easy to take

// A picture at a size when there is one, else a drawn rectangle of that colour.
DisplayObject& part(Group& g, const std::string& file, Vec2 size, Color color, float radius) {
    if (!file.empty()) return g.add<Image>(file, size);
    auto& r = g.add<Rectangle>(size.x, size.y, radius);
    r.setFillColor(color);
    return r;
}

}  // namespace

Slider::Slider(DisplayContext& context, SliderStyle style) : Group(context), style_(std::move(style)) {
    setHandlesInput(true);
    const bool across = style_.orientation == Orientation::Horizontal;
    const float length = style_.length, thick = style_.thickness;
    const Vec2 track = across ? Vec2{length, thick} : Vec2{thick, length};

    auto& area = add<DisplayObject>();
    // The touch area is at least this broad, and longer than the track by one handle, half of it
    // at each end, so a handle at 0 or 100 can be taken by its outer half.
    const float breadth = std::max({thick, style_.handleSize.y, kMinTouchBreadth});
    area.setSize(across ? Vec2{length + style_.handleSize.x, breadth}
                        : Vec2{breadth, length + style_.handleSize.y});
    area.setAlpha(0);
    area.setHitTestableWhenTransparent(true);

    part(*this, style_.trackFile, track, style_.trackColor, thick / 2);
    fill_ = &part(*this, style_.fillFile, track, style_.fillColor, thick / 2);
    // Anchored at the end where the value is 0, so that a change of size makes the fill grow from
    // there: to the right, or upwards when vertical.
    fill_->setAnchor(across ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
    fill_->setPosition(along(0));
    if (!style_.handleFile.empty()) {
        handle_ = &add<Image>(style_.handleFile, style_.handleSize);
    } else {
        auto& knob = add<Circle>(style_.handleSize.x / 2);
        knob.setFillColor(style_.handleColor);
        handle_ = &knob;
    }
    // Must come last, as layout uses both fill_ and handle_.
    setValue(style_.value);
}

// For a length of 200, a share of 0.25 gives x = -50 when horizontal and y = 50 when vertical; y
// grows downwards, so a vertical slider fills from the bottom.
Vec2 Slider::along(float share) const {
    const float l = style_.length;
    return style_.orientation == Orientation::Horizontal ? Vec2{-l / 2 + share * l, 0}
                                                         : Vec2{0, l / 2 - share * l};
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, 100);
    layout();
}

// The fill shows the track's own share of its picture, cut rather than squeezed.
void Slider::layout() {
    const float share = static_cast<float>(value_) / 100;
    const bool across = style_.orientation == Orientation::Horizontal;
    handle_->setPosition(along(share));
    const float reach = share * style_.length;
    // At 0 the fill is hidden, not just drawn with no length.
    fill_->setVisible(reach > 0);
    fill_->setSize(across ? Vec2{reach, style_.thickness} : Vec2{style_.thickness, reach});
    if (auto* picture = dynamic_cast<Image*>(fill_)) {
        if (const ImageInfo* info = context().resources.image(picture->path())) {
            // The cut is made in the picture's own pixels. A vertical picture 200 high at a share
            // of 0.25 shows its bottom 50 rows, from 150 on, to match the fill's place at the
            // bottom.
            const auto w = static_cast<float>(info->pixelWidth), h = static_cast<float>(info->pixelHeight);
            picture->setSourceRect(across ? Rect{0, 0, w * share, h}
                                          : Rect{0, h * (1 - share), w, h * share});
        }
    }
}

int Slider::valueAt(Vec2 stagePoint) const {
    const Vec2 p = contentToLocal(stagePoint);
    const float l = style_.length;
    // On a track of 200, x = 30 gives 130 / 200 = 0.65 and so 65. A finger beyond either end is
    // clamped to 0 or 100.
    const float share = style_.orientation == Orientation::Horizontal ? (p.x + l / 2) / l : (l / 2 - p.y) / l;
    return static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * 100));
}

// Pressing anywhere on the slider moves the value to the finger at once, and sliding off sideways
// does not end the drag.
bool Slider::touch(TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        dragging_ = true;
        e.setFocus(this);
    } else if (!dragging_) {
        return true;
    }
    // The drag is closed before the listener is called.
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        dragging_ = false;
        e.setFocus(nullptr);
    }
    // A cancelled touch keeps the value of its last move, and the listener still hears of it.
    if (e.phase != TouchPhase::Cancelled) setValue(valueAt(e.position));
    if (style_.listener) style_.listener(SliderEvent{e.phase, value_, *this});
    return true;
}

}  // namespace engine
