#include "app/loading_menu.h"

#include "engine/display/input_events.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"

#include <fmt/format.h>

namespace app {

using namespace engine;

namespace {
constexpr Color kTunnel = Color::rgb255(0x17, 0x42, 0x58);
constexpr Color kInk = Color::rgb255(0x1c, 0x10, 0x28);
constexpr Color kGold = Color::rgb255(0xff, 0xc7, 0x2e);
constexpr Color kWax = Color::rgb255(0xf5, 0xe3, 0xb5);
constexpr Color kLime = Color::rgb255(0x9b, 0xd6, 0x48);
const std::string kTitleFont = "PatuaOne-Regular";
}  // namespace

void LoadingMenu::create(const SceneEvent&) {
    Group& view = this->view();

    auto& back = view.add<Rectangle>(480, 320);
    back.setPosition({240, 160});
    back.setFillColor(kTunnel);
    // Receding arches: the tunnel the game is played in.
    for (int i = 0; i < 4; ++i) {
        auto& arch =
            view.add<Rectangle>(440.f - 90.f * static_cast<float>(i), 300.f - 60.f * static_cast<float>(i),
                                150.f - 30.f * static_cast<float>(i));
        arch.setPosition({240, 190 + 10.f * static_cast<float>(i)});
        arch.setFillColor({kInk.r, kInk.g, kInk.b, 0.25f});
    }

    auto& shadow = view.add<Text>("Gravewick", TextStyle{kTitleFont, 56, TextAlign::Center});
    shadow.setPosition({243, 93});
    shadow.setFillColor(kInk);
    auto& title = view.add<Text>("Gravewick", TextStyle{kTitleFont, 56, TextAlign::Center});
    title.setPosition({240, 90});
    title.setFillColor(kGold);

    auto& button = view.add<Rectangle>(180, 46, 12);
    button.setPosition({240, 200});
    button.setFillColor(kLime);
    button.setStrokeColor(kInk);
    button.setStrokeWidth(3);
    auto& label = view.add<Text>("Tap Here", TextStyle{kTitleFont, 22, TextAlign::Center});
    label.setPosition({240, 200});
    label.setFillColor(kInk);

    auto& status = view.add<Text>("", TextStyle{kTitleFont, 15, TextAlign::Center});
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
    button.onTap = [this, mark](const TapEvent& e) {
        ++taps_;
        mark(e.position, fmt::format("Tap {} landed at {:.0f}, {:.0f}", taps_, e.position.x, e.position.y));
        return true;
    };
    back.onTap = [mark](const TapEvent& e) {
        mark(e.position, fmt::format("Missed the button at {:.0f}, {:.0f}", e.position.x, e.position.y));
        return true;
    };
}

}  // namespace app
