// PositionPipeline.h - from what a set file says to Cartesian positions.
//
// Converts every distance to the display unit, every sky position to the display
// system, and writes RawPositions. The scene fitting is the next stage.
#pragma once

#include "GalaxyTypes.h"

namespace orvanta {

// Longitude 102.9 of the supergalactic system (towards the Virgo cluster) is put on +x.
inline constexpr double SupergalacticShift = 102.9;

void SphericalToCartesian(double longitude, double latitude, double distance, Vec3d& result);

// A galaxy's place in the display system: longitude (right ascension too) and latitude in
// degrees, distance in the display unit; the supergalactic longitude as the sky has it,
// before the shift that puts the Virgo cluster on +x.
struct SkyPlace {
    double Longitude = 0;
    double Latitude = 0;
    double Distance = 0;
};

// The place of galaxy `index` of a read set, computed from its record exactly as
// ComputePositions computes it.
SkyPlace DisplayPlace(const GalaxySet& set, int index);

// Fills set.RawPositions from set.Longitude/Latitude/Distance (which stay as read) and
// leaves out, with a warning naming them, the galaxies whose positions are not finite
// numbers in the display unit.
void ComputePositions(GalaxySet& set);

} // namespace orvanta
