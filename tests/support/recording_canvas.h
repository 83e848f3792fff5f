/*
 * Stands in for a real canvas without painting anything. The drawing and clip overrides append one
 * Call to a public list, so list order is call order, and they map their geometry through the
 * given transform before storing it. A test therefore compares output positions directly, or uses
 * kinds() when only the sequence matters. Nothing empties the list here, so a test that draws
 * twice clears it in between or sees both runs.
 */
#pragma once
// A canvas for engine tests that keeps a line per drawing call, with where it landed on the output.
#include "engine/display/canvas.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace engine::testing {

class RecordingCanvas : public Canvas {
public:
    // The overrides fill this by position, so a new or moved field means changing their brace
    // lists too.
    struct Call {
        std::string what;  // "image", "fill", "stroke", "text", "clip", "unclip"
        Rect output;       // the drawn rectangle's box on the output (for text: the layout's box)
        Color color;
        std::string detail;  // texture id, text, or point count
    };
    std::vector<Call> calls;

    Vec2 outputSize() const override { return {480, 320}; }
    void drawImage(const ImageInfo& image, Rect source, Rect dest, const Affine& toOutput,
                   Color tint) override {
        calls.push_back(
            {"image", box(toOutput, dest), tint,
             fmt::format("{} {},{} {}x{}", image.texture, source.x, source.y, source.width, source.height)});
    }
    void fillPolygon(std::span<const Vec2> points, const Affine& toOutput, Color color) override {
        calls.push_back({"fill", box(toOutput, points), color, std::to_string(points.size())});
    }
    // The unnamed bool and float are not recorded, and the box encloses the bare points alone.
    void strokePolyline(std::span<const Vec2> points, bool, float, const Affine& toOutput,
                        Color color) override {
        calls.push_back({"stroke", box(toOutput, points), color, std::to_string(points.size())});
    }
    void drawText(const TextStyle&, const TextLayout& layout, Vec2 topLeft, const Affine& toOutput,
                  Color color) override {
        std::string text;
        // The break goes in front of a line once there is text, so "a" and "b" give "a\nb" with
        // none at the end.
        for (const auto& l : layout.lines) text += (text.empty() ? "" : "\n") + l.text;
        calls.push_back(
            {"text", box(toOutput, Rect{topLeft.x, topLeft.y, layout.size.x, layout.size.y}), color, text});
    }
    void pushClip(Rect r, const Affine& toOutput) override {
        calls.push_back({"clip", box(toOutput, r), {}, ""});
    }
    void popClip() override { calls.push_back({"unclip", {}, {}, ""}); }

    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.what);
        return out;
    }

private:
    // All four corners are needed once the transform rotates. A unit square turned by 45 degrees
    // puts two opposite corners on one vertical line, and those two alone would give a width of
    // zero.
    static Rect box(const Affine& t, Rect r) {
        const Vec2 pts[] = {{r.x, r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}, {r.right(), r.y}};
        return box(t, pts);
    }
    static Rect box(const Affine& t, std::span<const Vec2> points) {
        if (points.empty()) return {};
        // Starting from the first mapped point, not from zero, keeps the origin out of the box of
        // a shape that lies away from it.
        Vec2 lo = t.apply(points[0]), hi = lo;
        for (const Vec2& p : points) {
            const Vec2 q = t.apply(p);
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace engine::testing
