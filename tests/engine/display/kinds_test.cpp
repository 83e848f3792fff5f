/*
 * Builds images, text and shapes under a shared root, renders them into a recording canvas and
 * compares the recorded calls with figures worked out by hand. The fixture supplies the root and
 * fake resources; a test registers the picture sizes it needs, sets up its objects, then calls
 * draw and reads canvas.calls in drawing order. Some checks need no drawing and ask the object
 * itself for its size, bounds or hit test.
 */
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "support/display_fixture.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

namespace {

using engine::Affine;
using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Text;
using engine::TextAlign;
using engine::TextStyle;
using engine::Vec2;
using engine::testing::RecordingCanvas;

struct KindsTest : ::testing::Test, engine::testing::DisplayFixture {
    RecordingCanvas canvas;
    // Clears the earlier calls first, so the indexes a test uses count from this rendering alone.
    // The identity transform and an opacity of 1 leave positions and colours as the objects set
    // them.
    void draw() {
        canvas.calls.clear();
        root->render(canvas, Affine{}, 1);
    }
};

TEST_F(KindsTest, ImageDrawsAtTheSizeAskedOrItsNaturalOne) {
    resources.images["image/saw.png"] = {30, 20};
    Image& natural = root->add<Image>("image/saw.png");
    Image& sized = root->add<Image>("image/saw.png", Vec2{60, 10});
    natural.setPosition({100, 100});
    sized.setPosition({0, 0});
    sized.setAlpha(0.5f);
    sized.setFillColor({1, 0, 0, 1});
    EXPECT_EQ(natural.size(), (Vec2{30, 20}));
    draw();
    ASSERT_EQ(canvas.calls.size(), 2u);
    // Objects are centred on their position: 100 - 30/2 = 85 and 100 - 20/2 = 90.
    EXPECT_EQ(canvas.calls[0].output, (Rect{85, 90, 30, 20}));
    EXPECT_EQ(canvas.calls[0].detail, "1 0,0 60x40");  // the whole texture, whatever its pixels
    EXPECT_EQ(canvas.calls[1].output, (Rect{-30, -5, 60, 10}));
    EXPECT_EQ(canvas.calls[1].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(KindsTest, AMissingPictureDrawsALabelledBoxOfItsSize) {
    Image& lost = root->add<Image>("image/nothing-here.png", Vec2{100, 40});
    lost.setAnchor({0, 0});
    draw();
    EXPECT_EQ(canvas.kinds(), (std::vector<std::string>{"fill", "stroke", "text"}));
    EXPECT_EQ(canvas.calls[0].output, (Rect{0, 0, 100, 40}));
    EXPECT_LT(canvas.calls[0].color.a, 1);
    EXPECT_EQ(canvas.calls[2].detail.substr(0, 6), "image/");
    EXPECT_EQ(resources.missing.count("image/nothing-here.png"), 1u);
    // With neither a picture nor a size asked for there is nothing to measure, so the size is
    // zero.
    EXPECT_EQ(root->add<Image>("image/also-missing.png").size(), (Vec2{0, 0}));
}

TEST_F(KindsTest, InvisibleAndTransparentObjectsDrawNothing) {
    resources.images["a.png"] = {4, 4};
    root->add<Image>("a.png").setVisible(false);
    root->add<Image>("a.png").setAlpha(0);
    engine::Group& faded = root->add<engine::Group>();
    faded.setAlpha(0);
    faded.add<Image>("a.png");
    draw();
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(KindsTest, TextIsWhiteMeasuredAndMeasuredAgainOnChange) {
    Text& t = root->add<Text>("Score", TextStyle{.font = "PatuaOne-Regular", .size = 20});
    EXPECT_EQ(t.size(), (Vec2{50, 25}));
    EXPECT_EQ(t.fillColor(), engine::kWhite);
    t.setText("12,345 points");
    // Thirteen characters at 10 points each, just as the five of "Score" made 50.
    EXPECT_EQ(t.width(), 130);
    t.setPosition({240, 160});
    draw();
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].output, (Rect{175, 147.5f, 130, 25}));  // centred on its position
}

TEST_F(KindsTest, WrappedTextTakesItsBoxWidth) {
    Text& t = root->add<Text>("After Releasing Saw, Tap On Screen",
                              TextStyle{.size = 10, .align = TextAlign::Center}, 100.f);
    EXPECT_EQ(t.layout().lines.size(), 2u);
    EXPECT_EQ(t.size(), (Vec2{100, 25}));
}

TEST_F(KindsTest, RectangleFillsThenStrokesAndRoundsItsCorners) {
    auto& r = root->add<engine::Rectangle>(80.f, 40.f, 10.f);
    r.setFillColor({0, 0, 0, 0.8f});
    r.setStrokeColor({1, 1, 0, 1});
    r.setStrokeWidth(2);
    draw();
    EXPECT_EQ(canvas.kinds(), (std::vector<std::string>{"fill", "stroke"}));
    // The detail starts with the outline's point count; more than four means the corners are
    // rounded.
    EXPECT_GT(std::stoi(canvas.calls[0].detail), 4);
    const Rect box = canvas.calls[0].output;
    EXPECT_NEAR(box.x, -40, 1e-4);
    EXPECT_NEAR(box.height, 40, 1e-4);
}

TEST_F(KindsTest, CirclesAndPolygonsHitOnlyInsideTheirOutline) {
    auto& c = root->add<engine::Circle>(10.f);
    // 6,6 lies about 8.5 from the centre, within the radius of 10; 8,8 lies about 11.3 away.
    EXPECT_TRUE(c.hitTest({6, 6}));
    EXPECT_FALSE(c.hitTest({8, 8}));  // inside the box, outside the circle
    const Vec2 ell[] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    auto& p = root->add<engine::Polygon>(ell);
    EXPECT_EQ(p.size(), (Vec2{20, 20}));
    // Hit points count from the middle of the 20 by 20 box, so -5,5 is the outline's 5,15 and 5,5
    // is its 15,15.
    EXPECT_TRUE(p.hitTest({-5, 5}));
    EXPECT_FALSE(p.hitTest({5, 5}));  // the cut-out corner
}

TEST_F(KindsTest, LinesGrowByAppendingAndMoveWhole) {
    auto& line = root->add<engine::Line>(Vec2{10, 10}, Vec2{20, 10});
    line.append({20, 30});
    // Bounds count from the first point: 20,30 less 10,10 gives the far corner 10,20.
    EXPECT_EQ(line.localBounds(), (Rect{0, 0, 10, 20}));
    line.setPosition({0, 0});
    draw();
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].output, (Rect{0, 0, 10, 20}));
    EXPECT_EQ(canvas.calls[0].detail, "3");
}

TEST_F(KindsTest, ClippingGroupsClipWhatTheyDraw) {
    resources.images["a.png"] = {4, 4};
    auto& g = root->add<engine::Group>();
    g.setClip(Rect{0, 0, 10, 10});
    g.add<Image>("a.png");
    draw();
    // The unclip has to follow the children, or the clip would reach whatever is drawn next.
    EXPECT_EQ(canvas.kinds(), (std::vector<std::string>{"clip", "image", "unclip"}));
}

}  // namespace
