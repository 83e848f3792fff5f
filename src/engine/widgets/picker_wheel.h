#pragma once
// A picker wheel: side by side columns of text entries, each scrolled on its own and coming to
// rest with one entry in the band across the middle. Values are read back as the entries' texts.
// The wheel's position is its top-left corner.
#include "engine/display/group.h"
#include "engine/display/text.h"

#include <string>
#include <vector>

namespace engine {

class ScrollView;

struct PickerColumn {
    std::vector<std::string> labels;
    int startIndex = 0;
    float width = 100;
    TextAlign align = TextAlign::Center;
};

struct PickerWheelStyle {
    std::vector<PickerColumn> columns;
    std::string font;
    float fontSize = 18;
    float rowHeight = 32;
    int visibleRows = 5;  // odd, so that one row lies in the middle
    Color fontColor = Color::rgb255(30, 30, 30);
    Color background = Color::rgb255(245, 245, 245);
    Color band = Color::rgb255(60, 120, 220, 60);
};

struct PickerValue {
    int index = 0;
    std::string text;
};

class PickerWheel : public Group {
public:
    PickerWheel(DisplayContext& context, PickerWheelStyle style);

    std::vector<PickerValue> values() const;
    void select(int column, int index);
    Vec2 wheelSize() const;

private:
    PickerWheelStyle style_;
    std::vector<ScrollView*> columns_;
};

}  // namespace engine
