// TableConversion.h - a table read from a catalogue file made into the contents of a set
// file: columns found, positions converted, distances in a set's unit, bad rows left
// out, the nearest (or brightest) kept when there are too many, colours, legend, labels
// and a header that opens the set readable.
#pragma once

#include "ImportOptions.h"
#include "SetFileContents.h"
#include "Table.h"

#include <QString>
#include <QStringList>

namespace orvanta::import {

struct ImportSummary {
    int Rows = 0;             // in the table
    int BadRows = 0;          // left out for a missing or unreadable value
    int LeftOut = 0;          // good rows beyond the set's capacity
    int Galaxies = 0;         // in the set
    QStringList BadRowReport; // the first ten bad rows, then a count of the rest
    QStringList Warnings;     // what the user should know about the result
};

struct ImportedSet {
    SetFileContents Contents;
    ImportSummary Summary;
};

// Raises an ImportError when the table cannot become a set: a needed column is missing,
// an option names nothing or contradicts another, no row can be placed, or (--strict) a
// row is bad.
ImportedSet ConvertTable(const Table& table, const ImportOptions& options);

} // namespace orvanta::import
