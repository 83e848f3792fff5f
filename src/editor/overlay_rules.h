#pragma once
// What the editor's three overlays choose, apart from how they are drawn: the shots of the level,
// the bonus of one fortune zombie and the riders of one moving path.
#include "editor/document.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace gw {

// The shots overlay: opened on the edited level's written file (an empty object when there is
// none), it starts from that file's saws and the document's theme.
class ShotsChoice {
public:
    static constexpr int kRows = 7, kMostTotal = 7, kThemes = 4, kMostMinimum = 8, kKinds = 4;

    static ShotsChoice open(const nlohmann::json& file, const LevelSettings& settings);

    int total() const { return total_; }
    int rowKind(int row) const { return rows_.at(row - 1); }  // row 1 to 7: 1 normal .. 4 tap-down
    std::optional<int> theme() const { return theme_; }
    int minimum() const { return minimum_; }

    // Out-of-range choices are ignored, as no button offers them.
    void chooseTotal(int total);
    void chooseKind(int row, int kind);
    void chooseTheme(int theme);
    void chooseMinimum(int minimum);

    // The close: the first `total` shots take their rows' kinds (a shot past the grid has none),
    // later shots keep theirs.
    void close(LevelSettings& settings) const;

private:
    int total_ = kDefaultTotalSaw;
    std::vector<int> order_;
    std::array<int, kRows> rows_{};
    std::optional<int> theme_;
    int minimum_ = kDefaultMinimumSaw;
};

// The fortune overlay: the kind and number of one fortune zombie's bonus saws.
class FortuneChoice {
public:
    static constexpr int kMostCount = 4;
    static constexpr std::array<SawKind, 3> kKinds{SawKind::fire, SawKind::hammer, SawKind::tapDown};

    explicit FortuneChoice(const ZombieRecord& zombie);

    SawKind kind() const { return kind_; }
    int count() const { return count_; }
    void chooseKind(SawKind kind);
    void chooseCount(int count);
    void close(ZombieRecord& zombie) const;

private:
    SawKind kind_ = SawKind::fire;
    int count_ = 1;
};

// The riders overlay: one code for each of twenty places of a moving path's queue.
class RidersChoice {
public:
    static constexpr int kPlaces = 20;
    static constexpr int kNone = 9;  // "None": kept in the queue, where play seats nobody
    static constexpr std::array<std::string_view, 9> kRows{
        "Normal", "Normal1", "Cool", "Exploding", "Shield", "Fortune", "Weaponed", "Angel", "None"};

    explicit RidersChoice(const PathRecord& path);

    int code(int place) const { return places_.at(place - 1); }  // 0 when nothing is chosen there
    void choose(int place, int code);
    // The path's riders in queue order, "None" among them; a place never chosen writes nothing.
    void close(PathRecord& path) const;

private:
    std::array<int, kPlaces> places_{};
};

}  // namespace gw
