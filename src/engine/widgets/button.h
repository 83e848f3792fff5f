#pragma once
// A push button: a default and a pressed ("over") picture, or a drawn rounded rectangle, with an
// optional label. It holds the touch's focus while pressed; a press that slides off is cancelled,
// and only a release on the button counts. A disabled button lets touches pass. Inside a scroll
// view, a finger that moves on hands the touch to the scroll view. The button is centred on its
// position.
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widgets/press.h"

#include <functional>
#include <string>

namespace engine {

class Button;

struct ButtonEvent {
    TouchPhase phase;
    Vec2 position;
    Button& target;
};

struct ButtonStyle {
    std::string id;
    // Pictures. With an over picture missing, the default one is shown pressed too.
    std::string defaultFile, overFile;
    Vec2 size;            // zero: the default picture's own size, or the label's with a margin
    float overScale = 1;  // the pressed look drawn at this share of the size
    // The drawn look, when there is no picture.
    float cornerRadius = 6;
    Color fillDefault = Color::rgb255(70, 70, 70), fillOver = Color::rgb255(110, 110, 110);
    Color strokeDefault = kWhite, strokeOver = kWhite;
    float strokeWidth = 0;
    // The label, centred on the button.
    std::string label;
    std::string font;
    float fontSize = 14;
    Color labelDefault = kWhite, labelOver = kWhite;
    Vec2 labelOffset;
    std::function<void(const ButtonEvent&)> onPress;    // the finger went down on it
    std::function<void(const ButtonEvent&)> onRelease;  // and came up on it
    std::function<void(const ButtonEvent&)> onEvent;    // every phase, cancelled included
};

class Button : public Group {
public:
    Button(DisplayContext& context, ButtonStyle style);

    const std::string& id() const { return style_.id; }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void setLabel(std::string label);
    const std::string& label() const { return style_.label; }
    bool pressed() const { return press_.pressed(); }

    bool touch(TouchEvent& e) override;
    bool tap(const TapEvent& e) override;

private:
    DisplayObject& makeLook(bool over);
    void showPressed(bool pressed);
    void report(const std::function<void(const ButtonEvent&)>& fn, const TouchEvent& e);

    ButtonStyle style_;
    DisplayObject* default_;
    DisplayObject* over_;
    Text* label_ = nullptr;
    PressTracker press_;
    bool enabled_ = true;
};

}  // namespace engine
