/*
 * Builds two kinds of message that remove themselves, and runs each through chained transitions:
 * in, a stay, out, removal. The stay is simply the delay of the outgoing transition, so there is
 * no timer to cancel. The steps hold a Ref to the group and test it, because the group can be gone
 * by the time a step runs.
 */
#include "core/toasts.h"

#include "core/constants.h"
#include "core/game.h"
#include "core/popup_kit.h"
#include "engine/display/text.h"
#include "engine/display/transitions.h"
#include "engine/scenes/stage.h"

namespace gw {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr float kRaised = -60;  // the toast's offset above its resting place
constexpr auto kToastStay = 2000ms;
constexpr auto kBannerStay = 4000ms;
// The ribbon's width inside its two stars, and the middle of its band.
constexpr float kBetweenStars = 212;
constexpr float kRibbonMiddle = 36;

// From call to removal takes about 2220 ms: 20 of delay and 100 down, then 2000 of stay and 100
// up.
void dropToast(Game& game, Group& toast, std::function<void()> onDone) {
    toast.setY(kRaised);
    game.playSound(Sound::goalAchievedSound1);
    TransitionSpec down;
    down.y = 0;
    down.delay = 20ms;
    down.time = 100ms;
    toast.transition(down).then([toast = Ref<Group>(toast), onDone = std::move(onDone)] {
        if (!toast) return;
        TransitionSpec up;
        up.y = kRaised;
        up.delay = kToastStay;
        up.time = 100ms;
        toast->transition(up).then([toast, onDone] {
            const auto done = onDone;  // the toast goes, and this step with it
            if (toast) toast->removeSelf();
            // onDone is empty by default, and calling an empty std::function throws.
            if (done) done();
        });
    });
}

}  // namespace

float toastFirstLineY(std::size_t count) {
    return count == 2 ? 22 : 40;
}

void showPostingAlert(Game& game, const std::vector<std::string>& lines, std::function<void()> onDone) {
    Popup toast(game, "toast", game.runtime.stage().root());
    toast.picture("image/goal/tag.png", {240, 34}, Vec2{285, 75});
    for (Text* line : toast.lines(lines, {11, kWhite, 240, toastFirstLineY(lines.size())})) {
        // The width must be set before layout() is asked for its lines below, or a long lone line
        // would still count as one.
        line->setWrapWidth(kBetweenStars);
        // A lone line too long for the ribbon takes two, centred on the band.
        if (lines.size() == 1 && line->layout().lines.size() > 1) line->setY(kRibbonMiddle);
    }
    dropToast(game, toast.show(), std::move(onDone));
}

Group& showSlideInst(Game& game, const std::vector<std::string>& lines, Group& parent) {
    Popup banner(game, "slideInst", parent);
    banner.picture("image/instructions/finger-slide-inst_text_bg.png", {260, 45}, Vec2{329, 47});
    banner.lines(lines, {14, kWhite, 260, 36, 19});
    Group& group = banner.group();
    TransitionSpec in;
    in.alpha = 1;
    in.time = 100ms;
    group.transition(in).then([group = Ref<Group>(group)] {
        if (!group) return;
        TransitionSpec out;
        out.alpha = 0;
        out.delay = kBannerStay;
        out.time = 100ms;
        group->transition(out).then([group] {
            if (group) group->removeSelf();
        });
    });
    // The reference is good only until the banner removes itself, about 4200 ms from here, so a
    // caller that keeps it longer needs a Ref.
    return group;
}

}  // namespace gw
