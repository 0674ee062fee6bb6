// SkyFrames.h - positions carried from the frame a table is in to the sky system a set
// file's records are written in, with the IAU's own routines (ERFA).
//
// The viewer's equatorial system is the mean equator and equinox of B1950 (its galactic
// pole is the IAU 1958 one, given in B1950 coordinates), so equatorial records are FK4
// B1950 positions. Galactic records are the IAU galactic system as ERFA gives it from
// ICRS; supergalactic ones follow from galactic by the system's defining pole and origin.
// Galaxies have no proper motion: every conversion assumes none in the inertial frame.
#pragma once

#include "GalaxyTypes.h"
#include "Table.h"

#include <QString>

namespace orvanta::import {

struct SkyPosition {
    double Longitude = 0; // right ascension or longitude, degrees
    double Latitude = 0;  // declination or latitude, degrees
};

// The position in `to`; longitudes come out in 0..360.
SkyPosition ConvertPosition(const SkyPosition& position, SkyFrame from, SkySystem to);

// "ICRS", "FK5 J2000", "FK4 B1950", "galactic", "supergalactic".
QString FrameName(SkyFrame frame);

} // namespace orvanta::import
