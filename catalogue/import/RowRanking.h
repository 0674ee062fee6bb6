// RowRanking.h - galaxies in order of distance or brightness: which rows a set keeps when
// a table holds more than it can, and which labels are shown always.
#pragma once

#include "ImportOptions.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace orvanta::import {

struct RankedRow {
    double Distance = 0;
    std::optional<double> Magnitude; // unset when the row has none
};

enum class Ranking { Nearest, Brightest };

// Indices of rows, nearest (smallest distance) or brightest (smallest magnitude) first.
// Rows without a magnitude rank after all others by brightness; equals keep table order.
std::vector<std::size_t> RankRows(const std::vector<RankedRow>& rows, Ranking ranking);

// Indices, in table order, of the at most `capacity` rows a set keeps under `rule`.
std::vector<std::size_t> KeepRows(const std::vector<RankedRow>& rows, KeepRule rule,
                                  std::size_t capacity);

} // namespace orvanta::import
