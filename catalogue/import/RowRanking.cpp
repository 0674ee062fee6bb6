/*
 * Orders rows by distance or magnitude and picks the rows a full set keeps. For the First rule, or
 * when every row fits, KeepRows takes the leading rows. Otherwise it ranks through RankRows, cuts
 * the ranking to capacity and sorts the survivors back into table order.
 */
#include "RowRanking.h"

#include <algorithm>
#include <numeric>

namespace orvanta::import {

std::vector<std::size_t> RankRows(const std::vector<RankedRow>& rows, Ranking ranking) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    if (ranking == Ranking::Nearest) {
        std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
            return rows[a].Distance < rows[b].Distance;
        });
        return order;
    }
    std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
        const auto& ma = rows[a].Magnitude;
        const auto& mb = rows[b].Magnitude;
        if (ma && mb)
            return *ma < *mb;
        // Here at most one side has a magnitude, and the row with one goes first. Two rows without
        // one compare equal, so the stable sort keeps them in table order.
        return ma.has_value() && !mb.has_value();
    });
    return order;
}

std::vector<std::size_t> KeepRows(const std::vector<RankedRow>& rows, KeepRule rule,
                                  std::size_t capacity) {
    std::vector<std::size_t> kept;
    if (rule == KeepRule::First || rows.size() <= capacity) {
        kept.resize(std::min(rows.size(), capacity));
        std::iota(kept.begin(), kept.end(), std::size_t(0));
        return kept;
    }
    kept = RankRows(rows, rule == KeepRule::Nearest ? Ranking::Nearest : Ranking::Brightest);
    kept.resize(capacity);
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace orvanta::import
