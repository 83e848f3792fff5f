/*
 * Builds the sliding panel of samples and turns a touch on one into a new piece. Each palette row
 * is drawn once as a scaled sample under an invisible touch area that remembers the row's index.
 * That index goes to spawn(), which adds the piece and its view to the document and hands the same
 * touch on for dragging.
 */
#include "core/game.h"
#include "editor/editor.h"
#include "editor/palette.h"
#include "editor/scene_kit.h"
#include "engine/display/transitions.h"

#include <algorithm>

namespace gw {

using namespace engine;
using namespace editor_kit;
using namespace std::chrono_literals;

namespace {

constexpr auto kPanelSlide = 600ms;

// The panel's samples: a grid in palette order, each scaled to fit its cell.
constexpr int kColumns = 8;
constexpr Vec2 kCell{57, 46};
constexpr float kFirstRow = 62;
constexpr Vec2 kSampleBox{46, 28};

}  // namespace

// The panel of samples, slid off to the left but for its button.
void CreateLevel::buildPalette() {
    auto& panel = view().add<Group>();
    panel_ = panel;
    touchCover(panel, 150);

    const auto rows = paletteRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Vec2 cell{kCell.x * (static_cast<float>(i % kColumns) + 0.5f),
                        kFirstRow + kCell.y * static_cast<float>(i / kColumns)};
        auto& sample = panel.add<Group>();
        auto& look = sample.add<Group>();
        drawPiece(look, newPalettePiece(rows[i], {0, 0}), {});
        // The whole cell takes the touch, however thin the sample.
        auto& cellArea = panel.add<Rectangle>(kCell.x, kCell.y);
        cellArea.setAlpha(0);
        cellArea.setHitTestableWhenTransparent(true);
        cellArea.setPosition(cell);
        cellArea.onTouch = [this, i](TouchEvent& e) {
            if (e.phase == TouchPhase::Began) spawn(i, e);
            return true;
        };
        cellArea.onTap = [](const TapEvent&) { return true; };
        const Rect bounds = look.localBounds();
        // Samples shrink but never grow, and the floor of 1 avoids dividing by an empty size.
        // Bounds of 92 by 28 give a scale of 0.5.
        const float scale = std::min(
            {1.f, kSampleBox.x / std::max(bounds.width, 1.f), kSampleBox.y / std::max(bounds.height, 1.f)});
        look.setScale(scale);
        // Pieces need not be drawn around their origin, so the scaled centre of the bounds is
        // moved onto it.
        look.setPosition(Vec2{-(bounds.x + bounds.width / 2), -(bounds.y + bounds.height / 2)} * scale);
        sample.setPosition(cell + Vec2{0, -6});
        label(panel, std::string(rows[i].label), cell + Vec2{0, 15}, 8);
    }

    auto& button = pictureAt(panel, "images/back.png", {kScreen.x, kScreen.y / 2}, {50, 52});
    panelButton_ = button;
    button.onTouch = [this](TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) togglePalette();
        return true;
    };
    // The button sits at the panel's right edge, so with the panel one screen width to the left it
    // stays reachable at the screen's left edge.
    panel.setX(-kScreen.x);
    panelOpen_ = false;
}

void CreateLevel::togglePalette() {
    const bool opening = !panelOpen_;
    if (opening) panel_->toFront();
    panel_->transition({.x = opening ? 0.f : -kScreen.x, .alpha = 1.f, .time = kPanelSlide})
        .then([this, opening] { panelOpen_ = opening; });
    panelButton_->transition({.rotation = opening ? -180.f : 0.f, .time = kPanelSlide});
}

// A new piece of the sample's kind under the finger, which goes on dragging it.
void CreateLevel::spawn(std::size_t row, const TouchEvent& e) {
    removeRing();
    auto& pieces = editor_.document.pieces;
    pieces.push_back(newPalettePiece(paletteRows()[row], worldPoint(e.position)));
    // Views and pieces are matched by index, so both must grow together before drawOne() is given
    // the new last index.
    views_.emplace_back(pieces_->add<Group>());
    drawOne(pieces.size() - 1);
    drag_ = Drag{Drag::What::piece, pieces.size() - 1, {}, {0, 0}, {}};
    // The touch began on the panel's cell; moving its focus to the catcher lets one unbroken
    // gesture place and drag the piece.
    e.setFocus(catcher_.get());
}

}  // namespace gw
