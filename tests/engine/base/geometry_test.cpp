/*
 * Checks affine transforms by a round trip through the inverse and by one quarter turn, within
 * small tolerances because floating-point trigonometry seldom gives exact values.
 */
#include "engine/base/geometry.h"

#include <gtest/gtest.h>

using engine::Affine;
using engine::Vec2;

TEST(Affine, ComposedTransformRoundTripsThroughItsInverse) {
    const Affine t = Affine::compose({30, -12}, 35, 2, 0.5f);
    const Vec2 p{7, 9};
    const Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST(Affine, ClockwiseRotationTurnsRightIntoDown) {
    const Vec2 p = Affine::rotationDegrees(90).apply({1, 0});  // y grows downwards
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
}
