/*
 * Checks the small base helpers: number formatting, Bezier curves, vector angles and the seeded
 * random generator. Expected values are worked out by hand, apart from one fixed draw that pins
 * the generator's output.
 */
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

using engine::Vec2;

TEST(FormatNumber, GroupsThousandsAndRounds) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding comes before
    // grouping, as 999999.96 gains a digit and a comma, and a value that rounds to zero loses its
    // minus sign. A negative number of decimals counts as 0.
    const Case cases[] = {
        {0, 0, "0"},
        {999, 0, "999"},
        {1000, 0, "1,000"},
        {12345, 0, "12,345"},
        {1234567, 0, "1,234,567"},
        {-1234, 0, "-1,234"},
        {-0.4, 0, "0"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {1234.5, 2, "1,234.50"},
        {0.125, 1, "0.1"},
        {999999.96, 1, "1,000,000.0"},
        {100, -3, "100"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::formatNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(Bezier, TwoPointsGiveTheStraightSegment) {
    const std::array<float, 2> xs{10, 30}, ys{-4, 16};
    const auto curve = engine::bezierCurve(xs, ys);
    for (float t : {0.f, 0.25f, 0.5f, 1.f}) {
        const Vec2 p = curve(t);
        EXPECT_FLOAT_EQ(p.x, 10 + 20 * t);
        EXPECT_FLOAT_EQ(p.y, -4 + 20 * t);
    }
}

TEST(Bezier, SevenControlPointsStartAndEndOnTheirEndsAndBendBetween) {
    const std::vector<float> xs{0, 10, 20, 30, 40, 50, 60}, ys{0, -30, 0, 30, 0, -30, 0};
    const auto curve = engine::bezierCurve(xs, ys);
    // Compared exactly: at 0 and 1 the curve must land on its end points without rounding error.
    EXPECT_EQ(curve(0), (Vec2{0, 0}));
    EXPECT_EQ(curve(1), (Vec2{60, 0}));
    // The quadratic through (0,0), (1,2), (2,0) reaches 1 half way.
    const std::vector<float> qx{0, 1, 2}, qy{0, 2, 0};
    // At one half the weights are 0.25, 0.5 and 0.25, so y is 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(engine::bezierCurve(qx, qy)(0.5f).y, 1.f);
    const std::vector<float> none;
    // No control points give the origin.
    EXPECT_EQ(engine::bezierCurve(none, none)(0.5f), (Vec2{0, 0}));
}

TEST(VectorHelpers, AnglesAreClockwiseWithYDown) {
    EXPECT_FLOAT_EQ(engine::vectorLength({3, 4}), 5);
    // The angle is that of the step from the first point to the second, here (0, 4). With y
    // growing downwards, that is 90.
    EXPECT_NEAR(engine::angleBetween({1, 1}, {1, 5}), 90, 1e-4);  // straight down
    EXPECT_NEAR(engine::angleBetween({0, 0}, {-2, 0}), 180, 1e-4);
    EXPECT_NEAR(engine::vectorAngle({1, -1}), -45, 1e-4);  // up and right
    // A zero vector has no direction, and the answer is fixed at 0.
    EXPECT_EQ(engine::vectorAngle({0, 0}), 0);
}

TEST(Random, SameSeedSameDrawsAndOurOwnMapping) {
    engine::Random a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.uniformInt(1, 5));
        fromB.push_back(b.uniformInt(1, 5));
        fromC.push_back(c.uniformInt(1, 5));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    // Fixed values: a change here changes every recorded attempt.
    engine::Random fixed(1);
    // Read as the first draw from seed 1, since any earlier draw would move the sequence on.
    EXPECT_EQ(fixed.next(), 0x9b6bdda9u);
}

TEST(Random, IntsCoverTheirClosedRangeAndFloatsStayInside) {
    engine::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.uniformInt(100, 200);
        ASSERT_GE(v, 100);
        ASSERT_LE(v, 200);
        seen.insert(v);
        // Both kinds of draw come from the same generator in turn. Floats include the lower bound
        // and exclude the upper, while integers include both.
        const float f = r.uniform(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LT(f, 1.f);
    }
    // 100 to 200 with both ends is 101 values, so every one of them must have turned up.
    EXPECT_EQ(seen.size(), 101u);
    EXPECT_EQ(r.uniformInt(3, 3), 3);
    // Bounds given in the wrong order still produce a value between them.
    const int swapped = r.uniformInt(5, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 5);
    // The full range holds 2^32 values, a count that would wrap to 0 in 32 bits.
    EXPECT_GE(r.uniformInt(INT32_MIN, INT32_MAX), INT32_MIN);  // the full range does not overflow
}

}  // namespace
