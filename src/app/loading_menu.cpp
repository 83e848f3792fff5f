#include "app/loading_menu.h"

#include "engine/display/image.h"
#include "engine/display/input_events.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"
#include "engine/widgets/button.h"

#include <fmt/format.h>

namespace app {

using namespace engine;

namespace {
constexpr Color kInk = Color::rgb255(0x1c, 0x10, 0x28);
constexpr Color kGold = Color::rgb255(0xff, 0xc7, 0x2e);
constexpr Color kWax = Color::rgb255(0xf5, 0xe3, 0xb5);
constexpr Color kLime = Color::rgb255(0x9b, 0xd6, 0x48);
constexpr Color kMoss = Color::rgb255(0x62, 0xbd, 0x8c);
const std::string kTitleFont = "PatuaOne-Regular";
}  // namespace

void LoadingMenu::create(const SceneEvent&) {
    Group& view = this->view();

    auto& back = view.add<Image>("image/loading/back.png", Vec2{480, 320});
    back.setPosition({240, 160});

    auto& shadow = view.add<Text>("Gravewick", TextStyle{kTitleFont, 56, TextAlign::Center});
    shadow.setPosition({243, 93});
    shadow.setFillColor(kInk);
    auto& title = view.add<Text>("Gravewick", TextStyle{kTitleFont, 56, TextAlign::Center});
    title.setPosition({240, 90});
    title.setFillColor(kGold);

    auto& plate = view.add<Rectangle>(300, 26, 13);
    plate.setPosition({240, 262});
    plate.setFillColor({kInk.r, kInk.g, kInk.b, 0.7f});
    auto& status =
        view.add<Text>("Tap the button, or anywhere else", TextStyle{kTitleFont, 15, TextAlign::Center});
    status.setPosition({240, 262});
    status.setFillColor(kWax);

    // Every tap leaves a ring where it landed and says whether it hit the button, so that one can
    // see that touches land where things are drawn.
    auto& marks = view.add<Group>();
    auto mark = [marks = Ref<Group>(marks), status = Ref<Text>(status)](Vec2 at, const std::string& what) {
        if (!marks || !status) return;
        status->setText(what);
        auto& ring = marks->add<Circle>(6);
        ring.setPosition(marks->contentToLocal(at));
        ring.setFillColor({1, 1, 1, 0});
        ring.setStrokeColor(kWax);
        ring.setStrokeWidth(2);
        TransitionSpec fade;
        fade.alpha = 0;
        fade.time = 900ms;
        ring.transition(fade).then([r = Ref<Circle>(ring)] {
            if (r) r->removeSelf();
        });
    };
    back.onTap = [mark](const TapEvent& e) {
        mark(e.position, fmt::format("Missed the button at {:.0f}, {:.0f}", e.position.x, e.position.y));
        return true;
    };

    ButtonStyle look;
    look.size = {180, 46};
    look.cornerRadius = 12;
    look.fillDefault = kLime;
    look.fillOver = kMoss;
    look.strokeDefault = look.strokeOver = kInk;
    look.strokeWidth = 3;
    look.label = "Tap Here";
    look.font = kTitleFont;
    look.fontSize = 22;
    look.labelDefault = look.labelOver = kInk;
    look.onRelease = [this, mark](const ButtonEvent& e) {
        ++taps_;
        mark(e.position, fmt::format("Tap {} landed at {:.0f}, {:.0f}", taps_, e.position.x, e.position.y));
    };
    auto& button = view.add<Button>(look);
    button.setPosition({240, 200});
    marks.toFront();
}

}  // namespace app
