// PositionPipeline.cpp - distances to the display unit, sky positions to the display
// system, then Cartesian positions for the scene fitting.
#include "PositionPipeline.h"

#include "DistanceUnits.h"
#include "SkyTransforms.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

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
    const auto from = static_cast<std::size_t>(input), to = static_cast<std::size_t>(display);
    // A code cast from outside the enumeration must still not index past the table.
    if (from > 2 || to > 2)
        return nullptr;
    return DispatchTable[from][to];
}

// Puts supergalactic longitude 102.9 (towards the Virgo cluster) on the +x axis.
double ShiftSupergalactic(double longitude) {
    longitude -= SupergalacticShift;
    if (longitude < 0)
        longitude += 360;
    return longitude;
}

// Coordinates beyond this cannot be fitted: the extent and the centre of two of them
// would overflow. Far more than any real distance in any unit (1e300 Gpc in AU is not).
constexpr double LargestPlaceableCoordinate = std::numeric_limits<double>::max() / 4;

bool Placeable(const Vec3d& p) {
    const auto ok = [](double v) { return std::fabs(v) <= LargestPlaceableCoordinate; };
    return ok(p.x) && ok(p.y) && ok(p.z); // false for NaN too
}

QString GalaxyNameForMessage(const GalaxySet& set, int index) {
    const QString name = set.Name[index].trimmed();
    return name.isEmpty() ? QStringLiteral("galaxy %1").arg(index + 1) : name;
}

// Galaxies whose position is not a finite number (a distance that overflows when it is
// converted to the display unit) are taken out of the set before fitting, so that no
// NaN or infinity reaches the captions or the scene. The rest keep their file order.
void LeaveOutUnplaceable(GalaxySet& set, int count, DistanceUnit unit) {
    constexpr int NamesShown = 10;
    QStringList names;
    int kept = 0, left = 0;
    for (int i = 0; i < count; ++i) {
        if (!Placeable(set.RawPositions[i])) {
            if (left++ < NamesShown)
                names << GalaxyNameForMessage(set, i);
            continue;
        }
        if (kept != i) {
            set.Name[kept] = set.Name[i];
            set.Colour[kept] = set.Colour[i];
            set.LinePolicy[kept] = set.LinePolicy[i];
            set.LabelPolicy[kept] = set.LabelPolicy[i];
            set.Longitude[kept] = set.Longitude[i];
            set.Latitude[kept] = set.Latitude[i];
            set.Distance[kept] = set.Distance[i];
            set.RawPositions[kept] = set.RawPositions[i];
        }
        ++kept;
    }
    if (left == 0)
        return;
    for (int i = kept; i < count; ++i)
        set.Name[i].clear();
    set.GalaxyCount = kept;
    QString unitName;
    DistanceUnitName(unit, unitName);
    QString list = names.join(QStringLiteral(", "));
    if (left > NamesShown)
        list += QStringLiteral(" and %1 more").arg(left - NamesShown);
    const QString what = left == 1 ? QStringLiteral("1 galaxy is left out because its position")
                                   : QStringLiteral("%1 galaxies are left out because their "
                                                    "positions")
                                         .arg(left);
    set.Warnings
        << QStringLiteral("%1 in %2 cannot be computed (too far): %3.").arg(what, unitName, list);
}

} // namespace

void SphericalToCartesian(double longitude, double latitude, double distance, Vec3d& result) {
    double r = distance * CosDeg(latitude);
    result.x = r * CosDeg(longitude);
    result.y = r * SinDeg(longitude);
    result.z = distance * SinDeg(latitude);
}

SkyPlace DisplayPlace(const GalaxySet& set, int index) {
    SkyPlace place{set.Longitude[index], set.Latitude[index], set.Distance[index]};
    if (set.InputUnit != set.DisplayUnit)
        ConvertDistance(place.Distance, set.InputUnit, set.DisplayUnit, place.Distance);
    if (set.InputSystem == SkySystem::Equatorial)
        place.Longitude = place.Longitude * 15; // right ascension hours to degrees
    if (const SkyTransform transform = TransformFor(set.InputSystem, set.DisplaySystem))
        transform(place.Longitude, place.Latitude, place.Longitude, place.Latitude);
    return place;
}

void ComputePositions(GalaxySet& set) {
    const int count = std::clamp(set.GalaxyCount, 0, MaxGalaxies);
    // The coordinates as read stay untouched: tools print them after the read.
    for (int i = 0; i < count; ++i) {
        SkyPlace place = DisplayPlace(set, i);
        if (set.DisplaySystem == SkySystem::Supergalactic)
            place.Longitude = ShiftSupergalactic(place.Longitude);
        SphericalToCartesian(place.Longitude, place.Latitude, place.Distance, set.RawPositions[i]);
    }
    LeaveOutUnplaceable(set, count, set.DisplayUnit);
}

} // namespace orvanta
