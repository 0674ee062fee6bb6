// DistanceSources.h - distances in a set file's units: from a distance column in the unit
// its table or the user gives, from a redshift by the Hubble law, from a distance modulus.
#pragma once

#include "GalaxyTypes.h"
#include "Table.h"

#include <QString>

#include <optional>

namespace orvanta::import {

inline constexpr double SpeedOfLightKmPerS = 299792.458;

// The unit a table writes for a distance column, in the spellings of VOTable, VizieR and
// FITS ("Mpc", "kpc", "lyr", "AU", "au" ...). Case matters: "mpc" is a milliparsec.
std::optional<DistanceUnit> DistanceUnitFromTableUnit(const QString& unit);

// One of the nine unit names as the user types it, letter case aside ("mpc" is meant as
// Mpc on a command line).
std::optional<DistanceUnit> DistanceUnitFromOption(const QString& text);

// A column name that carries its unit: "dist_kpc", "Dist (Mpc)", "D[Mpc]".
struct NameWithUnit {
    QString Base;
    std::optional<DistanceUnit> Unit;
};
NameWithUnit SplitUnitFromName(const QString& name);

// The unit of a distance column: --unit, else the column's unit, else its name's. An
// ImportError says what to give when none of them names one of the nine units.
DistanceUnit DistanceColumnUnit(const Table& table, int column,
                                const std::optional<DistanceUnit>& option);

// Mpc by the Hubble law d = c z / H0 (km/s/Mpc).
double DistanceFromRedshift(double redshift, double hubbleConstant);
// Mpc from the distance modulus m - M = 5 log10(d / 10 pc).
double DistanceFromModulus(double modulus);

} // namespace orvanta::import
