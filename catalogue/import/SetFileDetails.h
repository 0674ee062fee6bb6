// SetFileDetails.h - what a set file says beyond positions, distances and colours, when the
// user asks for it: each row's own label policy, type and identifiers, and header lines
// (the lines for people, the notes, the map, the switches at the start).
//
// A set made with care (the shipped samples are) says all of this; an everyday import
// leaves it to the importer's own choices.
#pragma once

#include "ColumnFinder.h"
#include "ImportOptions.h"
#include "SetFileContents.h"
#include "Table.h"

#include <vector>

namespace orvanta::import {

// rows: the table row of each record, in record order. Raises an ImportError for a label
// policy that is not "always", "follow" or "never" (an empty cell follows the switch).
void ApplyRowDetails(const Table& table, const ColumnChoice& columns, const std::vector<int>& rows,
                     SetFileContents& contents);

// Raises an ImportError for more than four lines for people or more than two notes.
void ApplyHeaderDetails(const ImportOptions& options, SetFileContents& contents);

} // namespace orvanta::import
