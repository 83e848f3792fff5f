/*
 * Keeps the choices made on each overlay as plain values, apart from the document until the close.
 * A choice is filled from a record, or for the shots from the level's JSON and the settings. The
 * setters drop a value out of range or swap it for a default, and close() writes the outcome over
 * the settings or record it is handed.
 */
#include "editor/overlay_rules.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace gw {
namespace {

int wholeOr(const nlohmann::json& file, const char* key, int fallback) {
    auto found = file.find(key);
    return found != file.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

bool within(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

ShotsChoice ShotsChoice::open(const nlohmann::json& file, const LevelSettings& settings) {
    ShotsChoice choice;
    // Only the floor is enforced here. A file's total of 9 stays 9 until a button changes it, and
    // close() then writes 0 for shots 8 and 9.
    choice.total_ = std::max(0, wholeOr(file, "totalSaw", kDefaultTotalSaw));
    choice.minimum_ = wholeOr(file, "minimumSaw", kDefaultMinimumSaw);
    choice.order_.assign(kDefaultTotalSaw, 1);
    if (auto order = file.find("sawOrder"); order != file.end() && order->is_array()) {
        choice.order_.clear();
        for (const auto& code : *order)
            choice.order_.push_back(code.is_number_integer() ? code.get<int>() : 0);
    }
    // A row must hold a kind from 1 to 4, so a missing or unknown code becomes 1: the order {2, 0,
    // 4} gives rows 2, 1, 4, 1, 1, 1, 1. order_ keeps the raw codes for close().
    for (int row = 1; row <= kRows; ++row) {
        bool listed = static_cast<std::size_t>(row) <= choice.order_.size();
        int code = listed ? choice.order_[row - 1] : 1;
        choice.rows_[row - 1] = within(code, 1, kKinds) ? code : 1;
    }
    choice.theme_ = settings.theme;
    return choice;
}

void ShotsChoice::chooseTotal(int total) {
    if (within(total, 0, kMostTotal)) total_ = total;
}

void ShotsChoice::chooseKind(int row, int kind) {
    if (within(row, 1, kRows) && within(kind, 1, kKinds)) rows_[row - 1] = kind;
}

void ShotsChoice::chooseTheme(int theme) {
    if (within(theme, 1, kThemes)) theme_ = theme;
}

void ShotsChoice::chooseMinimum(int minimum) {
    if (within(minimum, 1, kMostMinimum)) minimum_ = minimum;
}

void ShotsChoice::close(LevelSettings& settings) const {
    std::vector<int> order = order_;
    if (order.size() < static_cast<std::size_t>(total_)) order.resize(total_, 0);
    // With total 2, rows starting 3, 4 and an old order {1, 1, 2}, the result is {3, 4, 2}: the
    // third shot keeps its code.
    for (int shot = 1; shot <= total_; ++shot) order[shot - 1] = shot <= kRows ? rows_[shot - 1] : 0;
    settings.totalSaw = total_;
    settings.orderTable = std::move(order);
    settings.theme = theme_;
    settings.minimumSaw = minimum_;
}

FortuneChoice::FortuneChoice(const ZombieRecord& zombie) {
    chooseKind(zombie.bonusType);
    chooseCount(zombie.bonusCount);
}

void FortuneChoice::chooseKind(SawKind kind) {
    kind_ = std::ranges::find(kKinds, kind) != kKinds.end() ? kind : SawKind::fire;
}

void FortuneChoice::chooseCount(int count) {
    count_ = within(count, 1, kMostCount) ? count : 1;
}

void FortuneChoice::close(ZombieRecord& zombie) const {
    zombie.bonusType = kind_;
    zombie.bonusCount = count_;
}

RidersChoice::RidersChoice(const PathRecord& path) {
    for (std::size_t i = 0; i < places_.size() && i < path.riders.size(); ++i) {
        if (within(path.riders[i], 1, kNone)) places_[i] = path.riders[i];
    }
}

void RidersChoice::choose(int place, int code) {
    if (within(place, 1, kPlaces) && within(code, 1, kNone)) places_[place - 1] = code;
}

void RidersChoice::close(PathRecord& path) const {
    path.riders.clear();
    for (int code : places_) {
        // Blank places close up: codes at places 1 and 3 alone become a queue of two, shown at
        // places 1 and 2 when next opened.
        if (code != 0) path.riders.push_back(code);
    }
}

}  // namespace gw
