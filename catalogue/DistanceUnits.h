// DistanceUnits.h - the nine distance units and conversion between them.
//
// Every conversion goes through the parsec, with 206260 AU and 3.26156 ly per parsec,
// in the exact operation order of the unit table (kly to pc divides by 3.26156 first,
// then multiplies by 1000), so results match to the last bit.
#pragma once

#include "GalaxyTypes.h"

#include <optional>

namespace orvanta {

// The unit named exactly (case-sensitive, untrimmed); nothing for any other text.
std::optional<DistanceUnit> DistanceUnitFromName(const QString& name);

// Like DistanceUnitFromName, but raises "'%s' is not a valid distance unit" for a text
// that names no unit.
DistanceUnit RequireDistanceUnit(const QString& name);

// Writes the unit's name into destination; a code outside 0..8 leaves it untouched.
void DistanceUnitName(DistanceUnit code, QString& destination);

// value in `from` expressed in `to`. Both steps always run; a code outside 0..8 acts
// as "pc" in its step.
void ConvertDistance(double value, DistanceUnit from, DistanceUnit to, double& result);

} // namespace orvanta
