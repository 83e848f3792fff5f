// The SDL canvas on SDL's software renderer: what is drawn lands on the right pixels.
#include "engine/desktop/polygon.h"
#include "engine/desktop/sdl_canvas.h"
#include "engine/desktop/software_target.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Shoelace formula: j trails i and starts at the last point, so the closing edge is counted too.
// The sign of the sum depends on the winding, and abs removes it. For (0, 0), (4, 0), (0, 3) the
// sum is 12 and the area 6.
float area(std::span<const Vec2> p) {
    float a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return std::abs(a) / 2;
}

// An outline of n points without crossings splits into n - 2 triangles, returned as three indices
// apiece: 12 indices for the six-point ell, 24 for the ten-point star. The count alone would
// accept wrong triangles, so their areas are also summed and compared with the outline's own,
// which is 6 for the ell.
TEST(Triangulate, CoversConcaveOutlinesOfEitherWinding) {
    const std::vector<Vec2> ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<Vec2> star{{0, -10}, {2, -3}, {9, -3}, {3, 1},   {6, 8},
                                 {0, 4},   {-6, 8}, {-3, 1}, {-9, -3}, {-2, -3}};
    for (auto outline : {ell, star}) {
        for (int turn = 0; turn < 2; ++turn) {
            // The loop holds a copy of the outline, so the second turn can reverse it in place to
            // get the opposite winding.
            if (turn) std::reverse(outline.begin(), outline.end());
            const auto tri = triangulate(outline);
            ASSERT_EQ(tri.size(), 3 * (outline.size() - 2));
            float covered = 0;
            for (std::size_t i = 0; i < tri.size(); i += 3) {
                const std::array<Vec2, 3> t{outline[tri[i]], outline[tri[i + 1]], outline[tri[i + 2]]};
                covered += area(t);
            }
            EXPECT_NEAR(covered, area(outline), 1e-3) << "triangles overlap or leave gaps";
        }
    }
    // The two halves of the bow tie have opposite signs and cancel to zero in area(), so only the
    // count can be checked: four points, two triangles, six indices.
    const std::vector<Vec2> bowTie{{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    EXPECT_EQ(triangulate(bowTie).size(), 6u) << "a crossing outline still gets covered";
}

// Member order matters: error must exist before create() writes to it, and the canvas is destroyed
// before the resources and the target it was built on. The process id in the directory name keeps
// test processes running at the same time apart.
struct CanvasFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("gravewick-canvas-" + std::to_string(::getpid()));
    std::string error;
    std::unique_ptr<SoftwareTarget> target = SoftwareTarget::create(64, 64, error);
    std::unique_ptr<SdlResources> resources;
    std::unique_ptr<SdlCanvas> canvas;
    const Affine identity{};

    void SetUp() override {
        ASSERT_TRUE(target) << error;
        fs::create_directories(dir / "image");
        // A 4 by 4 picture: white on the left half, transparent on the right.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                static_cast<Uint32*>(s->pixels)[y * 4 + x] =
                    SDL_MapRGBA(s->format, 255, 255, 255, x < 2 ? 255 : 0);
        IMG_SavePNG(s, (dir / "image/half.png").c_str());
        SDL_FreeSurface(s);
        // Declares the 4 by 4 pixel picture as 2 by 2 points, so a test can tell its natural size
        // from its pixel size.
        std::ofstream(dir / "images.json") << R"({"image/half.png": [2, 2]})";
        resources =
            std::make_unique<SdlResources>(target->renderer(), Directories{{}, {}, {dir}}, FontTable());
        canvas = std::make_unique<SdlCanvas>(target->renderer(), *resources);
        canvas->begin(kBlack);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads one output pixel. The index counts in whole pixels, so it relies on 32-bit pixels and
    // rows without padding; SDL_GetRGBA then hides the surface's channel order from the expected
    // values.
    std::array<int, 4> at(int x, int y) const {
        SDL_Surface* s = target->surface();
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->w + x], s->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    static constexpr std::array<int, 4> kBlackPixel{0, 0, 0, 255};
};

TEST_F(CanvasFixture, FillsConcavePolygonsAndStrokesWithoutFillingInside) {
    const std::vector<Vec2> ell{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
    canvas->fillPolygon(ell, identity, {1, 0, 0, 1});
    // One probe lies in each arm of the L; the third, at (30, 30), is inside its bounding box but
    // outside the outline.
    EXPECT_EQ(at(35, 5), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(at(5, 35), (std::array{255, 0, 0, 255}));
    EXPECT_EQ(at(30, 30), kBlackPixel) << "the notch of the L stays empty";

    const std::vector<Vec2> square{{44, 44}, {60, 44}, {60, 60}, {44, 60}};
    canvas->strokePolyline(square, true, 2, identity, {0, 1, 0, 1});
    EXPECT_EQ(at(52, 44), (std::array{0, 255, 0, 255}));
    // The left side runs from the last point back to the first, so it exists only because the
    // closed flag is true.
    EXPECT_EQ(at(44, 52), (std::array{0, 255, 0, 255})) << "the closing side is drawn";
    EXPECT_EQ(at(52, 52), kBlackPixel);
}

TEST_F(CanvasFixture, DrawsPicturesAtTheAskedSizeTintedAndTransformed) {
    const ImageInfo* info = resources->image("image/half.png");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->naturalSize, (Vec2{2, 2})) << "points from the resource build's manifest";
    EXPECT_EQ(info->pixelWidth, 4);
    // Drawn over 8 by 8 points, doubled by the transform: 16 by 16 pixels from (16, 16).
    canvas->drawImage(*info, {0, 0, 4, 4}, {8, 8, 8, 8}, Affine::scaling(2, 2), {1, 0.5f, 0, 1});
    // Pixel 18 is 2 of 16 pixels into the picture, which maps to source column 0, a white one.
    // Green is 255 * 0.5 = 127.5, rounded to 128. Pixel 29 maps to column 3, which is transparent.
    EXPECT_EQ(at(18, 24), (std::array{255, 128, 0, 255})) << "the opaque half, tinted";
    EXPECT_EQ(at(29, 24), kBlackPixel) << "the transparent half";
    // Just outside the 16 to 32 square, to the left and then below, so a wrong offset or size
    // would show here.
    EXPECT_EQ(at(14, 24), kBlackPixel);
    EXPECT_EQ(at(18, 33), kBlackPixel);
}

TEST_F(CanvasFixture, ClipsNestAndAnEmptyClipDrawsNothing) {
    const std::vector<Vec2> all{{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    canvas->pushClip({10, 10, 30, 30}, identity);
    canvas->pushClip({20, 0, 40, 64}, identity);
    // The two clips intersect to x 20 to 40 and y 10 to 40, so a fill of the whole output may
    // colour only that part.
    canvas->fillPolygon(all, identity, {1, 1, 1, 1});
    EXPECT_EQ(at(25, 25), (std::array{255, 255, 255, 255}));
    EXPECT_EQ(at(15, 25), kBlackPixel) << "outside the inner clip";
    EXPECT_EQ(at(45, 25), kBlackPixel) << "outside the outer clip";
    canvas->pushClip({50, 50, 5, 5}, identity);  // no overlap with the clips around it
    canvas->fillPolygon(all, identity, {0, 0, 1, 1});
    // Still white: an empty intersection has to block drawing altogether. Were it treated as no
    // clip, the blue fill would cover this pixel.
    EXPECT_EQ(at(25, 25), (std::array{255, 255, 255, 255}));
    canvas->popClip();
    canvas->popClip();
    canvas->popClip();
    canvas->fillPolygon(all, identity, {0, 0, 1, 1});
    EXPECT_EQ(at(60, 60), (std::array{0, 0, 255, 255})) << "every clip popped";
}

TEST_F(CanvasFixture, ALayerFadesAsOnePieceInsideTheClip) {
    const std::vector<Vec2> under{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const std::vector<Vec2> over{{20, 0}, {60, 0}, {60, 40}, {20, 40}};
    canvas->pushClip({0, 0, 50, 64}, identity);
    ASSERT_TRUE(canvas->beginLayer());
    canvas->fillPolygon(under, identity, {1, 0, 0, 1});
    canvas->fillPolygon(over, identity, {1, 1, 1, 1});
    // The fade applies to the finished layer. Had each square been faded by itself, the overlap at
    // (30, 20) would mix half white with the half red below it, giving about 192, 128, 128 rather
    // than an even grey.
    canvas->endLayer(0.5f);
    canvas->popClip();
    EXPECT_EQ(at(10, 20), (std::array{128, 0, 0, 255}));
    EXPECT_EQ(at(30, 20), (std::array{128, 128, 128, 255})) << "the lower square does not show through";
    EXPECT_EQ(at(55, 20), kBlackPixel) << "the clip holds inside the layer";
    // With the layer ended and the clip popped, an opaque fill must replace the faded red at full
    // strength.
    canvas->fillPolygon(under, identity, {0, 0, 1, 1});
    EXPECT_EQ(at(10, 20), (std::array{0, 0, 255, 255})) << "drawing goes to the output again";
}

}  // namespace
}  // namespace engine
