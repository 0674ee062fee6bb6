#include "ViewDefaults.h"

#include "DistanceUnits.h"
#include "PositionPipeline.h"
#include "SceneFitting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace orvanta::import {

namespace {

// The viewer's start: camera 70 scene units from the rig, rig 15 above the base grid,
// looking level at it with a vertical angle of view of 45 degrees, in a view about 1.5
// times wider than high.
constexpr double DefaultCameraDistance = 70;
constexpr double DefaultGridRaise = 15;
constexpr double HalfViewTangent = 0.41421356237309503; // tan(22.5 degrees)
constexpr double ViewAspect = 1.5;
constexpr double Margin = 1.05;

std::unique_ptr<GalaxySet> PlacedSet(const SetFileContents& contents) {
    auto set = std::make_unique<GalaxySet>();
    set->InputUnit = contents.InputUnit;
    set->DisplayUnit = contents.InputUnit;
    set->InputSystem = contents.InputSystem;
    set->DisplaySystem = contents.DisplaySystem;
    set->GalaxyCount = int(std::min(contents.Records.size(), std::size_t(MaxGalaxies)));
    for (int i = 0; i < set->GalaxyCount; ++i) {
        const SetRecord& r = contents.Records[size_t(i)];
        set->Longitude[size_t(i)] = r.Longitude;
        set->Latitude[size_t(i)] = r.Latitude;
        set->Distance[size_t(i)] = r.Distance;
    }
    ComputePositions(*set);
    FitScene(*set, NumberFormat{});
    return set;
}

// The largest unit of the input unit's family in which the grid is at least 1 wide:
// "12.5 Mpc" rather than "12,500 kpc" or "0.0125 Gpc".
DistanceUnit ReadableUnit(double gridWidth, DistanceUnit input) {
    using U = DistanceUnit;
    constexpr std::array<U, 4> parsecs = {U::Pc, U::Kpc, U::Mpc, U::Gpc};
    constexpr std::array<U, 4> lightYears = {U::Ly, U::Kly, U::Mly, U::Gly};
    if (!(gridWidth > 0) || !std::isfinite(gridWidth))
        return input;
    if (input == U::AU) {
        double pc = 0;
        ConvertDistance(gridWidth, input, U::Pc, pc);
        if (pc < 0.1) // a set within about 20,000 AU reads best in AU
            return U::AU;
    }
    const bool ly = std::find(lightYears.begin(), lightYears.end(), input) != lightYears.end();
    const auto& family = ly ? lightYears : parsecs;
    DistanceUnit chosen = family.front();
    for (const DistanceUnit unit : family) {
        double width = 0;
        ConvertDistance(gridWidth, input, unit, width);
        if (width >= 1)
            chosen = unit;
    }
    return chosen;
}

// Camera and grid height that keep every galaxy in view from any turn about the vertical:
// the farthest galaxy from the axis may swing to the front, so it is taken there.
void ChooseCamera(const GalaxySet& set, ViewChoice& view) {
    double radius = 0, height = 0;
    for (int i = 0; i < set.GalaxyCount; ++i) {
        const Vec3d& p = set.ScenePositions[size_t(i)];
        radius = std::max(radius, std::hypot(p.x, p.y));
        height = std::max(height, p.z);
    }
    if (!std::isfinite(radius) || !std::isfinite(height))
        return; // one galaxy, or all at one place: the viewer has no scale to fit
    const double eye = std::max(DefaultGridRaise, height / 2);
    const double vertical = radius + std::max(eye, height - eye) / HalfViewTangent;
    const double horizontal = radius + radius / (HalfViewTangent * ViewAspect);
    const double distance = std::ceil(Margin * std::max(vertical, horizontal));
    if (eye > DefaultGridRaise)
        view.GridRaise = std::round(eye * 10) / 10;
    if (distance > DefaultCameraDistance)
        view.CameraZ = -std::min(distance, 120.0);
}

} // namespace

ViewChoice ChooseView(const SetFileContents& contents, const ImportOptions& options) {
    const std::unique_ptr<GalaxySet> set = PlacedSet(contents);
    ViewChoice view;
    const Vec3d& e = set->Fit.Extent;
    const double largest = std::max({e.x, e.y, e.z});
    view.DisplayUnit = options.DisplayUnit.value_or(
        ReadableUnit(largest * GridSpan / SceneSpan, contents.InputUnit));
    if (set->GalaxyCount >= 2 && largest > 0)
        ChooseCamera(*set, view);
    if (options.CameraZ)
        view.CameraZ = options.CameraZ;
    if (options.GridRaise)
        view.GridRaise = options.GridRaise;
    if (options.ViewerCamera)
        view.CameraZ.reset();
    if (options.ViewerGridRaise)
        view.GridRaise.reset();
    return view;
}

} // namespace orvanta::import
