// ColumnFinder.h - which columns of a table hold the name, the position, the distance, the
// magnitude and the value that colours the galaxies.
//
// Each is found by the table's conventions: a VOTable's UCDs first (they say what a column
// holds whatever it is called), then the names catalogues usually give such columns, and
// an option overrides either. A needed column that cannot be found is an ImportError that
// lists the table's columns and the option that picks one.
#pragma once

#include "ImportOptions.h"
#include "Table.h"

#include <optional>

namespace orvanta::import {

// The kind of sky coordinates the position columns hold.
enum class PositionKind { Equatorial, Galactic, Supergalactic };

// Where the distance comes from.
enum class DistanceKind { Distance, Modulus, Redshift };

struct ColumnChoice {
    std::optional<int> Name;
    PositionKind Positions = PositionKind::Equatorial;
    int Longitude = -1; // right ascension or longitude
    int Latitude = -1;  // declination or latitude
    DistanceKind Distances = DistanceKind::Distance;
    int Distance = -1;
    std::optional<int> Magnitude;
    std::optional<int> ColourBy;
    // Only when an option names them.
    std::optional<int> Labels; // each row's label policy
    std::optional<int> Type;   // record line 9
    std::optional<int> Ids;    // record line 10
};

ColumnChoice FindColumns(const Table& table, const ImportOptions& options);

// The table's column names for messages: "Name, RA, Dec, ..." (long lists are cut short).
QString ColumnList(const Table& table);

} // namespace orvanta::import
