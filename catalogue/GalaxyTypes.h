// GalaxyTypes.h - the codes and the set record shared by the whole catalogue.
//
// A read of one set file fills a GalaxySet in place: the header, the legend, the
// galaxy records, and (from the position pipeline and the scene fitting) the scene
// positions and the caption texts. Per-galaxy data live in fixed-capacity arrays with
// the count beside them, so a read allocates nothing per galaxy beyond its name.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace orvanta {

// Capacity of every per-galaxy array and scene list, and of the legend.
inline constexpr int MaxGalaxies = 5800;
inline constexpr int MaxLegendEntries = 5800;

using SkySystem = std::uint8_t;
inline constexpr SkySystem Equatorial = 0;
inline constexpr SkySystem Galactic = 1;
inline constexpr SkySystem Supergalactic = 2;

using DistanceUnit = std::uint8_t;
inline constexpr DistanceUnit UnitAU = 0;
inline constexpr DistanceUnit UnitLy = 1;
inline constexpr DistanceUnit UnitKly = 2;
inline constexpr DistanceUnit UnitMly = 3;
inline constexpr DistanceUnit UnitGly = 4;
inline constexpr DistanceUnit UnitPc = 5;
inline constexpr DistanceUnit UnitKpc = 6;
inline constexpr DistanceUnit UnitMpc = 7;
inline constexpr DistanceUnit UnitGpc = 8;
// What DistanceUnitFromName gives for a text that names no unit.
inline constexpr DistanceUnit NoDistanceUnit = 255;

using GalaxyColour = std::uint8_t;
inline constexpr GalaxyColour ColourRed = 0;
inline constexpr GalaxyColour ColourBlue = 8;
inline constexpr GalaxyColour ColourDarkBlue = 17;
inline constexpr GalaxyColour ColourDefault = 18;

// Size step 0..16; files write it as -8..8, 8 is the neutral size.
using SizeStep = std::uint8_t;
inline constexpr SizeStep NeutralSizeStep = 8;

using ShowPolicy = std::uint8_t;
inline constexpr ShowPolicy ShowAlways = 0;
inline constexpr ShowPolicy ShowNever = 1;
inline constexpr ShowPolicy ShowFollowToggle = 2;

struct Vec3d {
    double x = 0, y = 0, z = 0;
};

struct LegendEntry {
    GalaxyColour Colour = ColourBlue;
    QString Text;
};

// The values scene fitting computes for one read. Kept after the read so that tools
// can show how a set was fitted; the viewer only uses the outputs in GalaxySet.
struct SceneFit {
    Vec3d MinCoord;
    Vec3d MaxCoord;
    Vec3d Extent;
    double SceneScale = 0;
};

// The map state that belongs to the catalogue: set by the reader, filled by the map
// preparation, released by the viewer's release step.
struct MapState {
    bool MapPresent = false;
    QString MapDescriptionPath; // "none" when the set names no map
    QString MapFolder;          // folder of the map files, with its trailing separator
    QImage MapImage;            // null when there is no prepared image
    // Where MapImage sits in the picture: pixel (i, j) of MapImage shows pixel
    // (PictureLeft + i, PictureTop + j) of the picture named by the description.
    int PictureLeft = 0;
    int PictureTop = 0;
};

struct GalaxySet {
    // Header (lines 5 to 19 of a set file).
    QString TitleText;
    DistanceUnit InputUnit = UnitPc;
    SkySystem InputSystem = Equatorial;
    SkySystem DisplaySystem = Equatorial;
    DistanceUnit DisplayUnit = UnitPc;
    GalaxyColour DefaultColour = ColourBlue;
    SizeStep SphereStep = NeutralSizeStep;
    SizeStep LineStep = NeutralSizeStep;
    SizeStep LabelStep = NeutralSizeStep;
    bool LinesOn = true;
    bool LabelsOn = true;
    bool SecondGridOn = false;
    double CameraZ = -70;
    double GridRaise = 15;

    // Legend rows in file order; LegendCount says how many entries are live.
    int LegendCount = 0;
    std::array<LegendEntry, MaxLegendEntries> Legend;

    // Galaxy records in file order, as parallel arrays; GalaxyCount says how many
    // entries are live.
    int GalaxyCount = 0;
    std::array<QString, MaxGalaxies> Name;
    std::array<GalaxyColour, MaxGalaxies> Colour{};
    std::array<ShowPolicy, MaxGalaxies> LinePolicy{};
    std::array<ShowPolicy, MaxGalaxies> LabelPolicy{};

    // The coordinates as read: right ascension in hours (equatorial input) or longitude
    // in degrees, latitude in degrees, distance in InputUnit.
    std::array<double, MaxGalaxies> Longitude{};
    std::array<double, MaxGalaxies> Latitude{};
    std::array<double, MaxGalaxies> Distance{};

    // Filled by the position pipeline and the scene fitting.
    std::array<Vec3d, MaxGalaxies> RawPositions{};   // display unit, before fitting
    std::array<Vec3d, MaxGalaxies> ScenePositions{}; // scene units
    SceneFit Fit;
    QString GridCaption;
    QString GridSizeText;
    double GridZOffset = 0;

    // Map files named by the header, and the prepared map image.
    MapState Map;

    // Problems that did not stop the read (for example records beyond MaxGalaxies);
    // the viewer shows them after rendering. Cleared at the start of every read.
    QStringList Warnings;
};

} // namespace orvanta
