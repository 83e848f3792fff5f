#pragma once
// The HUD's counters, saw tray, highlights and score label: a view of the attempt's saws and the
// wallet. It redraws the tray and the highlights whenever the attempt sends TrayChanged, the
// balances whenever the wallet changes and the score with every ScoreChanged; nothing else draws
// on them.
#include "engine/base/geometry.h"
#include "engine/display/bitmap_text.h"
#include "engine/display/group.h"
#include "world/saw_kind.h"

#include <optional>
#include <string>
#include <vector>

namespace gw {

class Level;
class SawQueue;

// One picture of a tray cell, as the cell's place in the tray decides it.
struct TrayPicture {
    std::string path;
    engine::Vec2 size;
    bool mirrored = false;  // the right end cap
};
struct TrayCell {
    std::optional<TrayPicture> frame;  // a rescue of normal saws has none
    TrayPicture marker;                // shown while its saw is next...
    bool markerNeverShows = false;     // ...but for the last cell's, which stays transparent
    TrayPicture icon;
};
// The cells of the list in play, the level's tray or the rescue saws in its place. The tray's last
// cell shows no marker, and a normal saw there the bonus picture; a fortune's bonus saws follow it
// with a mirrored marker each.
std::vector<TrayCell> trayCells(const SawQueue& saws);
// How far the tray's highlight is stretched across, as a share of its picture's width.
float trayHighlightStretch(const SawQueue& saws);

// The tray: cell k (from 1) is centred at x = 25 + 22 (k - 1), y = 55; its highlight and its tap
// area start at x = 10 and are 25 points wide per saw.
inline constexpr float trayLeft = 10, trayY = 55, trayCellX = 25, trayCellStep = 22, trayWidthPerSaw = 25;
inline constexpr engine::Vec2 bottomBarCentre{240, 295};

class Hud {
public:
    explicit Hud(Level& level);

    // The tray's cells with their frames, the marker of the next saw and the icons, fired saws
    // dimmed, and the highlight of the selected source.
    void redraw();
    engine::Group& tray() const { return *tray_; }
    engine::Group& highlights() const { return *highlights_; }
    // The highlight's place of a selected source: the tray, or a power's or weapon saw's button.
    static engine::Vec2 highlightCentre(std::optional<SawKind> source);

private:
    void drawCounters();
    void drawHighlights();
    void drawScore();

    Level& level_;
    engine::Ref<engine::Group> tray_;
    engine::Ref<engine::Group> highlights_;
    engine::Ref<engine::BitmapText> coins_, gems_, score_;
};

}  // namespace gw
