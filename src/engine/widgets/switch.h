#pragma once
// Radio buttons, check boxes and on/off switches. Radio buttons in one group form a set in which
// pressing one turns the others off; a pressed radio button stays on. A check box or an on/off
// switch flips at each press. A press counts on release over the switch, as for a button. The
// switch is centred on its position; a caption, if any, stands to its left, aligned to its right.
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widgets/press.h"

#include <functional>
#include <string>

namespace engine {

class Switch;

enum class SwitchKind { Radio, Checkbox, OnOff };

struct SwitchStyle {
    SwitchKind kind = SwitchKind::Radio;
    std::string id;  // the value a press handler reads back
    bool on = false;
    std::string onFile, offFile;  // pictures; drawn shapes without them
    Vec2 size;                    // zero: the pictures' own size, or a size that suits the kind
    std::string caption;
    TextStyle captionStyle{{}, 14, TextAlign::Right};
    Color captionColor = kWhite;
    float captionGap = 8;
    std::function<void(Switch&)> onPress;
};

class Switch : public Group {
public:
    Switch(DisplayContext& context, SwitchStyle style);

    const std::string& id() const { return style_.id; }
    bool isOn() const { return on_; }
    void setState(bool on);  // tells no handler; a radio button turned on turns its set off

    bool touch(TouchEvent& e) override;
    bool tap(const TapEvent& e) override;

private:
    void build();
    void show();

    SwitchStyle style_;
    bool on_;
    DisplayObject* face_ = nullptr;  // what a press must land on
    DisplayObject* onLook_ = nullptr;
    DisplayObject* offLook_ = nullptr;
    PressTracker press_;
};

}  // namespace engine
