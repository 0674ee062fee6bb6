// GalaxyTypes.h - the codes and the set record shared by the whole catalogue.
//
// A read of one set file makes one GalaxySet, stage by stage: the parser fills the
// header, the legend and the galaxy records, the position stage the raw positions, the
// fitting the scene positions and the caption texts, the map stage the map image.
// Per-galaxy data live in fixed-capacity arrays with the count beside them, so a read
// allocates nothing per galaxy beyond its name.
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

// The sky systems a set file names; codes as the set files' documentation numbers them.
enum class SkySystem : std::uint8_t { Equatorial = 0, Galactic = 1, Supergalactic = 2 };

// The nine distance units, in the order of the unit table.
enum class DistanceUnit : std::uint8_t { AU = 0, Ly, Kly, Mly, Gly, Pc, Kpc, Mpc, Gpc };

// The colour names of set files; Default stands for the set's default colour.
enum class GalaxyColour : std::uint8_t {
    Red = 0,
    RedOrange,
    Orange,
    OrangeYellow,
    Yellow,
    YellowGreen,
    Green,
    GreenBlue,
    Blue,
    BluePurple,
    Purple,
    Brown,
    White,
    Pink,
    Salmon,
    Gray,
    DarkGray,
    DarkBlue,
    Default
};

// Whether a galaxy's drop line or label shows: always, never, or as its switch says.
enum class ShowPolicy : std::uint8_t { Always = 0, Never = 1, FollowToggle = 2 };

// A size step 0..16 of spheres, drop lines or labels. Files write it as -8..8, the panel
// shows it the same way, and 8 is the neutral size. Its own type, so that a step never
// mixes with a count or a code.
class SizeStep {
  public:
    static constexpr int Smallest = 0;
    static constexpr int Largest = 16;
    static constexpr int NeutralIndex = 8;

    constexpr SizeStep() = default;
    // An index outside 0..16 gives the neutral step, as an unknown size text does.
    constexpr explicit SizeStep(int index)
        : index_(static_cast<std::uint8_t>(index < Smallest || index > Largest ? NeutralIndex
                                                                               : index)) {}

    constexpr int Index() const { return index_; }
    // The step as files and the panel write it: -8..8.
    constexpr int Shown() const { return index_ - NeutralIndex; }
    friend constexpr bool operator==(SizeStep, SizeStep) = default;

  private:
    std::uint8_t index_ = NeutralIndex;
};
inline constexpr SizeStep NeutralSizeStep{};

// Positions in the catalogue are computed in double precision; the scene stores them in
// single precision only when the objects are built.
struct Vec3d {
    double x = 0, y = 0, z = 0;
};

struct LegendEntry {
    GalaxyColour Colour = GalaxyColour::Blue;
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
    DistanceUnit InputUnit = DistanceUnit::Pc;
    SkySystem InputSystem = SkySystem::Equatorial;
    SkySystem DisplaySystem = SkySystem::Equatorial;
    DistanceUnit DisplayUnit = DistanceUnit::Pc;
    GalaxyColour DefaultColour = GalaxyColour::Blue;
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
