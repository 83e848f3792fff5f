// The monkey: random taps, drags, shots, back keys and suspends, drawn from the run's seed, so a
// monkey that finds a fault finds it again. It never lets the app close.
#include "session.h"

namespace drive {

using namespace engine;
using namespace std::chrono;

namespace {

// Braced values are evaluated left to right, so x is drawn before y and a seed gives the same
// point with any compiler.
Vec2 anywhere(Random& random) {
    return {static_cast<float>(random.uniformInt(0, 479)), static_cast<float>(random.uniformInt(0, 319))};
}

}  // namespace

Failure Session::monkey(int ms) {
    // A reference, so that a second monkey in the same script carries on the sequence instead of
    // repeating it.
    Random& random = monkeyRandom_;
    const auto end = runtime_->scheduler().now() + milliseconds(ms);
    auto pause = [&](int least, int most) {
        // Cuts the wait to the time left, so a pause does not run past the end.
        const auto left = duration_cast<milliseconds>(end - runtime_->scheduler().now());
        runFor(std::min(milliseconds(random.uniformInt(least, most)), left));
    };
    while (runtime_->scheduler().now() < end) {
        // Each branch takes the rolls below its bound that earlier ones left: 70 is past 65 and
        // under 75, so it presses the back key.
        const int roll = random.uniformInt(0, 99);
        if (roll < 45) {
            const Vec2 at = anywhere(random);
            touch(TouchPhase::Began, at);
            touch(TouchPhase::Ended, at);
            pause(50, 700);
        } else if (roll < 65) {
            const Vec2 from = anywhere(random), to = anywhere(random);
            // At least one step keeps the division below valid; four steps move to 0.25, 0.5, 0.75
            // and 1 of the way.
            const int steps = random.uniformInt(3, 20);
            touch(TouchPhase::Began, from);
            for (int i = 1; i <= steps; ++i)
                touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
            touch(TouchPhase::Ended, to);
        } else if (roll < 75) {
            backKey();
        } else if (roll < 87) {
            // Without a grip there is nothing to pull, so the turn is only a short wait.
            if (const auto g = grip()) {
                (void)pull(*g, {static_cast<float>(random.uniformInt(-140, 0)),
                                static_cast<float>(random.uniformInt(-100, 100))});
                pause(500, 3000);
            } else {
                pause(100, 500);
            }
        } else if (roll < 90) {
            suspendFor(seconds(random.uniformInt(1, 900)));
        } else {
            pause(200, 1500);
        }
        // Withdrawn after every turn, so a request to exit does not last into the next one.
        runtime_->cancelExitRequest();
    }
    return std::nullopt;
}

}  // namespace drive
