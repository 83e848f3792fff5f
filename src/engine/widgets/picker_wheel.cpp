/*
 * Builds one vertical scroll view per column over a shared background, then lays a band across the
 * middle row. The selection is not stored: a column's scroll offset is its selection, one row
 * height per entry, so select sets the offset and values reads it back. Snapping by a row height
 * brings a column to rest on an entry. style_.columns and columns_ match index for index.
 */
#include "engine/widgets/picker_wheel.h"

#include "engine/display/shapes.h"
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

PickerWheel::PickerWheel(DisplayContext& context, PickerWheelStyle style)
    : Group(context), style_(std::move(style)) {
    const Vec2 size = wheelSize();
    const float row = style_.rowHeight;
    auto& back = add<Rectangle>(size.x, size.y);
    back.setAnchor({0, 0});
    back.setFillColor(style_.background);

    float x = 0;
    for (const PickerColumn& c : style_.columns) {
        // Padding above and below lets the first and the last entry reach the middle.
        const float pad = (size.y - row) / 2;
        ScrollViewStyle s;
        s.size = {c.width, size.y};
        s.horizontalScrollDisabled = true;
        // With 5 rows of 32 the window is 160 high and pad is 64. Ten labels then allow an offset
        // of 64 + 320 + 64 - 160 = 288, which is 9 x 32 and puts the last entry in the middle.
        s.topPadding = s.bottomPadding = pad;
        s.scrollSize = Vec2{c.width, row * static_cast<float>(c.labels.size())};
        s.snapInterval = {0, row};
        auto& column = add<ScrollView>(std::move(s));
        column.setX(x);
        // Texts are anchored at their vertical centre, so the first sits half a row down.
        float y = row / 2;
        const float textX = c.align == TextAlign::Left    ? 8
                            : c.align == TextAlign::Right ? c.width - 8
                                                          : c.width / 2;
        const float anchorX = c.align == TextAlign::Left ? 0 : c.align == TextAlign::Right ? 1 : 0.5f;
        for (const std::string& label : c.labels) {
            auto& t = column.content().add<Text>(label, TextStyle{style_.font, style_.fontSize, c.align});
            t.setAnchor({anchorX, 0.5f});
            t.setPosition({textX, y});
            t.setFillColor(style_.fontColor);
            y += row;
        }
        columns_.push_back(&column);
        // select finds the column through columns_, so this must follow the push_back.
        select(static_cast<int>(columns_.size()) - 1, c.startIndex);
        x += c.width;
    }

    // Added last, so it covers the entries and needs a partly transparent colour to let them show.
    auto& band = add<Rectangle>(size.x, row);
    band.setAnchor({0, 0.5f});
    band.setPosition({0, size.y / 2});
    band.setFillColor(style_.band);
}

Vec2 PickerWheel::wheelSize() const {
    float w = 0;
    for (const PickerColumn& c : style_.columns) w += c.width;
    return {w, style_.rowHeight * static_cast<float>(std::max(1, style_.visibleRows))};
}

// An index out of range goes to the nearest entry: with ten labels, 12 selects 9 and -1 selects 0.
// An unknown or empty column is left alone.
void PickerWheel::select(int column, int index) {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return;
    const auto& labels = style_.columns[static_cast<std::size_t>(column)].labels;
    if (labels.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(labels.size()) - 1);
    columns_[static_cast<std::size_t>(column)]->scrollToPosition(
        {0, style_.rowHeight * static_cast<float>(index)}, 0ms);
}

std::vector<PickerValue> PickerWheel::values() const {
    std::vector<PickerValue> out;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const auto& labels = style_.columns[i].labels;
        if (labels.empty()) {
            // An empty value keeps the result in step with the columns.
            out.push_back({});
            continue;
        }
        // This also works while a column moves: 70 / 32 = 2.19 reads as entry 2, and a pull past
        // the top to -20 gives -0.63, which rounds to -1 and is clamped to 0.
        const float at = columns_[i]->scrollOffset().y / style_.rowHeight;
        const int index =
            std::clamp(static_cast<int>(std::lround(at)), 0, static_cast<int>(labels.size()) - 1);
        out.push_back({index, labels[static_cast<std::size_t>(index)]});
    }
    return out;
}

}  // namespace engine
