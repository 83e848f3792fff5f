/*
 * Builds the spinner on the first show and then only hides it between uses; if it is gone when
 * next needed, it is built again. A timer owned by the wheel turns it. The input block doubles as
 * the shown state, so a second show does nothing until hide has released it.
 */
#include "engine/widgets/activity_indicator.h"

#include "engine/display/shapes.h"
#include "engine/scenes/stage.h"

namespace engine {

namespace {

constexpr int kSpokes = 12;
constexpr float kStep = 360.f / kSpokes;
constexpr Millis kTurnEvery = 100ms;

}  // namespace

ActivityIndicator::ActivityIndicator(Stage& stage, Input& input) : stage_(stage), input_(input) {}

ActivityIndicator::~ActivityIndicator() {
    if (Group* g = spinner_.get()) g->removeSelf();
}

void ActivityIndicator::show() {
    if (shown()) return;
    Group* g = spinner_.get();
    if (!g) {
        g = &stage_.root().add<Group>();
        auto& plate = g->add<Rectangle>(64.f, 64.f, 10.f);
        plate.setFillColor({0, 0, 0, 0.6f});
        auto& wheel = g->add<Group>();
        // Spokes that fade around the circle, so that turning by one spoke reads as motion.
        for (int i = 0; i < kSpokes; ++i) {
            auto& spoke = wheel.add<Rectangle>(4.f, 11.f, 2.f);
            // The pivot lies 1.6 x 11 = 17.6 points below the spoke's top, so the spokes form a
            // ring from 6.6 to 17.6 points out.
            spoke.setAnchor({0.5f, 1.6f});
            spoke.setRotation(kStep * static_cast<float>(i));
            spoke.setAlpha(0.25f + 0.75f * static_cast<float>(i) / (kSpokes - 1));
        }
        spinner_ = *g;
    }
    g->setPosition(stage_.centre());
    g->setVisible(true);
    g->toFront();
    // The wheel is child 1 because the plate was added before it; the cast relies on that order.
    Group& wheel = static_cast<Group&>(g->child(1));
    turning_ = wheel.every(kTurnEvery, [&wheel] { wheel.setRotation(wheel.rotation() + kStep); });
    block_ = input_.block();
}

void ActivityIndicator::hide() {
    turning_.cancel();
    block_.release();
    if (Group* g = spinner_.get()) g->setVisible(false);
}

}  // namespace engine
