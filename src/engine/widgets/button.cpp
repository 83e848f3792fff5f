/*
 * Draws a button as two stacked looks, default and over, with the label above them, and swaps
 * which look is visible while it is pressed. A moving finger is first offered to an enclosing
 * scroll view; otherwise PressTracker follows the press, and each step it returns becomes a change
 * of look and a report to the style's callbacks.
 */
#include "engine/widgets/button.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/widgets/scroll_view.h"

namespace engine {

namespace {

// Added once to the text's size, so it covers both sides together: a label of 60 by 17 gives a
// button of 80 by 29.
constexpr Vec2 kLabelMargin{20, 12};

}  // namespace

Button::Button(DisplayContext& context, ButtonStyle style) : Group(context), style_(std::move(style)) {
    setHandlesInput(true);
    setFlattened(true);  // a faded button fades whole: its label's outline stays behind its letters
    if (style_.size == Vec2{} && style_.defaultFile.empty()) {
        const TextLayout l = context.resources.layoutText({style_.font, style_.fontSize}, style_.label, 0);
        style_.size = l.size + kLabelMargin;
    }
    // Both looks exist before setLabel runs, so the label is added after them and lies on top.
    default_ = &makeLook(false);
    over_ = &makeLook(true);
    over_->setVisible(false);
    if (!style_.label.empty()) setLabel(style_.label);
}

DisplayObject& Button::makeLook(bool over) {
    // With only a default picture both looks use it, and just overScale and the label's colour can
    // tell them apart.
    const std::string& file = over && !style_.overFile.empty() ? style_.overFile : style_.defaultFile;
    DisplayObject* look = nullptr;
    if (!file.empty()) {
        std::optional<Vec2> size;
        if (style_.size != Vec2{}) size = style_.size;
        look = &add<Image>(file, size);
    } else {
        auto& r = add<Rectangle>(style_.size.x, style_.size.y, style_.cornerRadius);
        r.setFillColor(over ? style_.fillOver : style_.fillDefault);
        r.setStrokeColor(over ? style_.strokeOver : style_.strokeDefault);
        r.setStrokeWidth(style_.strokeWidth);
        look = &r;
    }
    // The hit test in touch uses the default look even while that is hidden, so this scale does
    // not change where a press counts.
    if (over) look->setScale(style_.overScale);
    return *look;
}

void Button::setLabel(std::string label) {
    style_.label = std::move(label);
    if (!label_) {
        label_ = &add<Text>(style_.label, TextStyle{style_.font, style_.fontSize, TextAlign::Center});
        label_->setPosition(style_.labelOffset);
    } else {
        label_->setText(style_.label);
    }
    // Coloured by the current state, so a label replaced during a press keeps the pressed colour.
    label_->setFillColor(pressed() ? style_.labelOver : style_.labelDefault);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The press is dropped without a callback, and the rest of that touch is not reported either.
    if (!enabled && press_.pressed()) {
        press_.abandon();
        showPressed(false);
    }
}

void Button::showPressed(bool pressed) {
    default_->setVisible(!pressed);
    over_->setVisible(pressed);
    if (label_) label_->setFillColor(pressed ? style_.labelOver : style_.labelDefault);
}

void Button::report(const std::function<void(const ButtonEvent&)>& fn, const TouchEvent& e) {
    if (fn) fn(ButtonEvent{e.phase, e.position, *this});
}

bool Button::touch(TouchEvent& e) {
    if (!enabled_) return false;
    if (e.phase == TouchPhase::Moved && press_.pressed()) {
        // Only a press in progress can be handed over. It is given up before the scroll view takes
        // the focus, and onEvent then hears Cancelled instead of the move; onRelease is not
        // called.
        if (ScrollView* scroller = enclosingScrollView(*this); scroller && scroller->wantsTouch(e)) {
            press_.abandon();
            showPressed(false);
            TouchEvent cancelled = e;
            cancelled.phase = TouchPhase::Cancelled;
            scroller->takeOver(e);
            report(style_.onEvent, cancelled);
            return true;
        }
    }
    // Every state change comes before the callbacks, which may remove the button.
    switch (press_.follow(*this, e, covers(*default_, e.position))) {
        case PressTracker::Step::Ignored: break;
        case PressTracker::Step::Began:
            showPressed(true);
            report(style_.onPress, e);
            report(style_.onEvent, e);
            break;
        case PressTracker::Step::Moved: report(style_.onEvent, e); break;
        case PressTracker::Step::Released:
            showPressed(false);
            report(style_.onRelease, e);
            report(style_.onEvent, e);
            break;
        case PressTracker::Step::Cancelled: {
            showPressed(false);
            // A finger that slides off arrives here with the phase Moved, so the copy is marked
            // Cancelled for the listener.
            TouchEvent cancelled = e;
            cancelled.phase = TouchPhase::Cancelled;
            report(style_.onEvent, cancelled);
            break;
        }
    }
    return true;
}

// A tap on a button is the button's: nothing beneath hears it.
bool Button::tap(const TapEvent&) {
    return enabled_;
}

}  // namespace engine
