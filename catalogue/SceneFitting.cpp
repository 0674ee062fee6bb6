// SceneFitting.cpp - scales and centres the raw positions into the scene and writes
// the texts that say what the base grid stands for.
#include "SceneFitting.h"

#include "DistanceUnits.h"
#include "SetWords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta {

namespace {

// One row of a caption table: values below Limit are written with these digits. The
// last row of each table has no limit and takes everything from the row before upwards.
struct TextRow {
    double Limit;
    int Precision;
    int Decimals;
};

constexpr double NoLimit = std::numeric_limits<double>::infinity();

constexpr TextRow OffsetRows[] = {
    {1, 3, 2}, {10, 4, 2}, {100, 4, 1}, {1000, 4, 0}, {NoLimit, 5, 0}};
constexpr TextRow GridWidthRows[] = {
    {1, 4, 3}, {10, 4, 2}, {100, 4, 1}, {1000, 5, 0}, {NoLimit, 6, 0}};
// One digit less than the grid width above 100: a square is a tenth of the width.
constexpr TextRow SquareRows[] = {
    {1, 4, 3}, {10, 4, 2}, {100, 4, 1}, {1000, 4, 0}, {NoLimit, 5, 0}};

// `magnitude` picks the row, `value` is what gets written. NaN matches no row.
template <std::size_t N>
QString TextByMagnitude(const TextRow (&rows)[N], double magnitude, double value,
                        const NumberFormat& format) {
    if (std::isnan(magnitude))
        return {};
    for (const TextRow& row : rows) {
        if (magnitude < row.Limit || row.Limit == NoLimit)
            return FormatGrouped(value, row.Precision, row.Decimals, format);
    }
    return {};
}

// Strict comparisons: a NaN coordinate never replaces a bound.
void WidenBounds(double coord, double& lower, double& upper) {
    if (lower > coord)
        lower = coord;
    if (coord > upper)
        upper = coord;
}

void FindBounds(const GalaxySet& set, int count, SceneFit& fit) {
    if (count == 0) {
        fit.MinCoord = Vec3d{};
        fit.MaxCoord = Vec3d{};
        return;
    }
    fit.MinCoord = set.RawPositions[0];
    fit.MaxCoord = set.RawPositions[0];
    for (int i = 1; i < count; ++i) {
        const Vec3d& p = set.RawPositions[i];
        WidenBounds(p.x, fit.MinCoord.x, fit.MaxCoord.x);
        WidenBounds(p.y, fit.MinCoord.y, fit.MaxCoord.y);
        WidenBounds(p.z, fit.MinCoord.z, fit.MaxCoord.z);
    }
}

double LargestExtent(const Vec3d& extent) {
    double largest = extent.x;
    if (extent.y > largest)
        largest = extent.y;
    if (extent.z > largest)
        largest = extent.z;
    // A single point (or no galaxy, or a coordinate that is not finite) has no usable
    // extent; show it at the scale of a set one display unit wide instead of filling
    // the scene with NaN. The second test catches extents so small that the scale
    // itself would overflow.
    if (!(largest > 0) || !std::isfinite(largest) || !std::isfinite(SceneSpan / largest))
        largest = 1;
    return largest;
}

void PlaceGalaxies(GalaxySet& set, int count) {
    const SceneFit& fit = set.Fit;
    for (int i = 0; i < count; ++i) {
        const Vec3d& raw = set.RawPositions[i];
        Vec3d& scene = set.ScenePositions[i];
        scene.x =
            fit.SceneScale * ((raw.x - fit.MinCoord.x) - (fit.MaxCoord.x - fit.MinCoord.x) / 2);
        scene.y =
            fit.SceneScale * ((raw.y - fit.MinCoord.y) - (fit.MaxCoord.y - fit.MinCoord.y) / 2);
        scene.z = fit.SceneScale * (raw.z - fit.MinCoord.z);
    }
}

// How far the base grid lies below the plane of the display system.
QString OffsetText(double minZ, const NumberFormat& format) {
    double v = -minZ;
    double a = std::fabs(minZ);
    if (a < 1 && a - std::floor(a) < 0.05) {
        // Rounds to zero of either sign; written as an integer it must read "0".
        return QString::number(std::llround(v));
    }
    return TextByMagnitude(OffsetRows, a, v, format);
}

} // namespace

void FitScene(GalaxySet& set, const NumberFormat& format) {
    const int count = std::clamp(set.GalaxyCount, 0, MaxGalaxies);
    SceneFit& fit = set.Fit;

    FindBounds(set, count, fit);
    fit.Extent = Vec3d{fit.MaxCoord.x - fit.MinCoord.x, fit.MaxCoord.y - fit.MinCoord.y,
                       fit.MaxCoord.z - fit.MinCoord.z};
    fit.SceneScale = SceneSpan / LargestExtent(fit.Extent);

    PlaceGalaxies(set, count);

    QString unitName;
    DistanceUnitName(set.DisplayUnit, unitName);

    const double gridWidth = GridSpan / fit.SceneScale;
    const double squareSide = gridWidth / GridSquaresPerSide;
    const QString squareText = TextByMagnitude(SquareRows, squareSide, squareSide, format);

    set.GridCaption =
        QStringLiteral("Base grid is parallel to ") + SkySystemWord(set.DisplaySystem) +
        QStringLiteral(" plane, ") + OffsetText(fit.MinCoord.z, format) + QLatin1Char(' ') +
        unitName + QStringLiteral(" below the plane. ") +
        QStringLiteral(" Each grid square measures ") + squareText + QStringLiteral(" x ") +
        squareText + QLatin1Char(' ') + unitName + QLatin1Char('.');
    set.GridSizeText =
        TextByMagnitude(GridWidthRows, gridWidth, gridWidth, format) + QLatin1Char(' ') + unitName;
    set.GridZOffset = fit.SceneScale * fit.MinCoord.z;
}

} // namespace orvanta
