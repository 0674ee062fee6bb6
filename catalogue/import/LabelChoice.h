// LabelChoice.h - which galaxy labels a set shows from the start.
//
// A set of thousands of galaxies with every label shown is unreadable, so by default
// only the 20 nearest (or, with magnitudes, the 20 brightest) have their label shown
// always; the others follow the Labels switch, which starts off. A set small enough to
// read shows every label and leaves them all to the switch.
#pragma once

#include "ImportOptions.h"
#include "RowRanking.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvanta::import {

struct LabelPlan {
    std::vector<ShowPolicy> Policies; // one per galaxy
    bool LabelsOn = true;             // the switch's start
    QString Note;                     // for people: "Labels always shown for the 20 nearest ..."
};

// Raises an ImportError for a brightness rule without magnitudes.
LabelPlan ChooseLabels(const std::vector<RankedRow>& rows, const LabelRule& rule,
                       bool haveMagnitudes);

// "all", "none", "nearest:N", "brightest:N" (N a whole number, 0 or more) or
// "column:NAME" (each row says "always", "follow" or "never" in that column).
std::optional<LabelRule> LabelRuleFromOption(const QString& text);

} // namespace orvanta::import
