#pragma once
// A slider with whole values from 0 to 100, horizontal (0 at the left) or vertical (0 at the
// bottom). A touch on it moves the handle to the finger at once; the listener hears the value as
// the touch begins, at every move and at the release. The track, its fill and the handle are
// pictures when given, drawn shapes otherwise. The slider is centred on its position.
#include "engine/display/group.h"
#include "engine/display/input_events.h"

#include <functional>
#include <string>

namespace engine {

class Slider;

enum class Orientation { Horizontal, Vertical };

struct SliderEvent {
    TouchPhase phase;
    int value;
    Slider& target;
};

struct SliderStyle {
    Orientation orientation = Orientation::Horizontal;
    float length = 200;    // of the track, along its axis
    float thickness = 10;  // of the track, across it
    int value = 50;
    std::string trackFile, fillFile, handleFile;
    Vec2 handleSize{24, 24};
    Color trackColor = Color::rgb255(90, 90, 90), fillColor = Color::rgb255(80, 160, 255);
    Color handleColor = kWhite;
    std::function<void(const SliderEvent&)> listener;
};

class Slider : public Group {
public:
    Slider(DisplayContext& context, SliderStyle style);

    int value() const { return value_; }
    void setValue(int value);  // tells no listener

    bool touch(TouchEvent& e) override;

private:
    int valueAt(Vec2 stagePoint) const;
    Vec2 along(float share) const;  // a point on the track, 0 at its start and 1 at its end
    void layout();

    SliderStyle style_;
    int value_ = 0;
    DisplayObject* fill_;
    DisplayObject* handle_;
    bool dragging_ = false;
};

}  // namespace engine
