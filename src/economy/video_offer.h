#pragma once
// What every rewarded-video button of the economy does once its guard lets a tap through:
// offline the "Connection Error" popup; online with a video loaded, the video under the offer's
// reward code; online without one, a note that no video could be loaded. The reward arrives
// later through the reward action registered for the code.
#include "core/app_state.h"
#include "engine/display/group.h"

#include <chrono>
#include <string>
#include <vector>

namespace gw {

class Game;

// Grows a popup in about the stage's centre: from `from` times its size to full opacity at `peak`
// times its size in 200 ms, then to its own size in 50.
engine::Group& growIn(engine::Group& popup, float peak = 1.1f, float from = 1);

struct VideoMissingNote {
    std::string title;
    std::vector<std::string> lines;
    bool grow = true;  // grown in to 1.05; otherwise faded in over 500 ms
};

void offerVideo(Game& game, VideoReward code, const VideoMissingNote& note);

// The flash that crosses a video button: a shine sprite over the whole button, hidden until the
// shine cycle starts 1500 ms after the build.
void addShine(engine::Group& button, engine::Vec2 size);
// Grows to 1.1 and back twice, 300 ms a step, as video buttons do to catch the eye.
void pulse(engine::DisplayObject& button);

// The label of a video reward's toast: "You've earned 75 Coins for Watching Video."
std::string earnedText(int amount, const std::string& what);

}  // namespace gw
