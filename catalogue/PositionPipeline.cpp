// PositionPipeline.cpp - distances to the display unit, sky positions to the display
// system, then Cartesian positions for the scene fitting.
#include "PositionPipeline.h"

#include "DistanceUnits.h"
#include "SceneFitting.h"
#include "SkyTransforms.h"

#include <algorithm>

namespace orvanta {

namespace {

using SkyTransform = void (*)(double, double, double&, double&);

// Each cross pair has its own direct transform: equatorial and supergalactic are linked
// by their own constants, never through galactic coordinates, because the two routes
// differ by up to 0.05 degrees. A null entry means the position stays as it is.
constexpr SkyTransform DispatchTable[3][3] = {
    {nullptr, EquatorialToGalactic, EquatorialToSupergalactic},
    {GalacticToEquatorial, nullptr, GalacticToSupergalactic},
    {SupergalacticToEquatorial, SupergalacticToGalactic, nullptr},
};

SkyTransform TransformFor(SkySystem input, SkySystem display) {
    // The reader only hands over known systems; an unknown code must still not index
    // past the table.
    if (input > Supergalactic || display > Supergalactic)
        return nullptr;
    return DispatchTable[input][display];
}

// Puts supergalactic longitude 102.9 (towards the Virgo cluster) on the +x axis.
double ShiftSupergalactic(double longitude) {
    longitude -= SupergalacticShift;
    if (longitude < 0)
        longitude += 360;
    return longitude;
}

} // namespace

void SphericalToCartesian(double longitude, double latitude, double distance, Vec3d& result) {
    double r = distance * CosDeg(latitude);
    result.x = r * CosDeg(longitude);
    result.y = r * SinDeg(longitude);
    result.z = distance * SinDeg(latitude);
}

void ComputePositions(GalaxySet& set, const NumberFormat& format) {
    const int count = std::clamp(set.GalaxyCount, 0, MaxGalaxies);
    const bool convertUnit = set.InputUnit != set.DisplayUnit;
    const SkyTransform transform = TransformFor(set.InputSystem, set.DisplaySystem);

    // The coordinates as read stay untouched: tools print them after the read.
    for (int i = 0; i < count; ++i) {
        double distance = set.Distance[i];
        if (convertUnit)
            ConvertDistance(distance, set.InputUnit, set.DisplayUnit, distance);

        double longitude = set.Longitude[i];
        double latitude = set.Latitude[i];
        if (set.InputSystem == Equatorial)
            longitude = longitude * 15; // right ascension hours to degrees
        if (transform != nullptr)
            transform(longitude, latitude, longitude, latitude);
        if (set.DisplaySystem == Supergalactic)
            longitude = ShiftSupergalactic(longitude);

        SphericalToCartesian(longitude, latitude, distance, set.RawPositions[i]);
    }

    FitScene(set, format);
}

} // namespace orvanta
