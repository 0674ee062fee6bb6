// ImportOptions.h - what the user can choose when a table becomes a set. Every field has
// a default that works for the usual catalogue, so an empty ImportOptions imports the
// table by its own conventions.
#pragma once

#include "GalaxyTypes.h"
#include "Table.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace orvanta::import {

// Which rows a table larger than a set keeps.
enum class KeepRule { Nearest, Brightest, First };

// Which galaxies have their label shown always; the rest follow the Labels switch.
struct LabelRule {
    enum class Kind { Automatic, All, None, Nearest, Brightest, Column };
    Kind Rule = Kind::Automatic;
    int Count = 20; // for Automatic, Nearest and Brightest
    QString Column; // for Column: each row's own "always", "follow" or "never"
};

struct ImportOptions {
    // Columns picked by the user; empty means found by the table's conventions.
    QString NameColumn;
    QString RaColumn;
    QString DecColumn;
    QString LonColumn;
    QString LatColumn;
    QString DistanceColumn;
    QString RedshiftColumn;
    QString DistModColumn;
    QString MagnitudeColumn;
    QString ColourByColumn;

    std::optional<SkyFrame> Frame;    // the frame of the positions; else the table says
    std::optional<DistanceUnit> Unit; // of the distance column; else its unit says
    double HubbleConstant = 70;       // km/s/Mpc, for distances from redshift

    std::optional<GalaxyColour> Colour;                      // one colour for all
    std::vector<std::pair<QString, GalaxyColour>> ColourMap; // value -> colour, by hand

    LabelRule Labels;
    KeepRule Keep = KeepRule::Nearest;
    bool Strict = false; // the first bad row ends the import

    // Header values; unset ones are chosen from the table.
    QString Title;
    std::optional<SkySystem> DisplaySystem;
    std::optional<DistanceUnit> DisplayUnit;
    std::optional<double> CameraZ;
    std::optional<double> GridRaise;
    bool ViewerCamera = false;    // the camera at the viewer's default distance ("Default")
    bool ViewerGridRaise = false; // the grid at the viewer's default height ("Default")
    bool SecondGrid = false;

    // More of what the set file says, for sets made with care (the shipped samples are).
    // Empty or unset keeps what the importer writes by itself.
    std::optional<SkySystem> RecordSystem; // the records' sky system; else the one shown
    QString TypeColumn;                    // record line 9, captioned "Type"
    QString IdsColumn;                     // record line 10, captioned "Identifiers"
    std::vector<QString> About;            // header lines 1 to 4, for people
    std::vector<QString> Notes;            // the header's two notes
    QString Map;                           // the map the set is drawn over
    std::optional<bool> LinesOn;           // the Drop lines switch at the start
    std::optional<bool> LabelsOn;          // the Labels switch at the start
    bool LegendCounts = true;              // legend rows say how many galaxies they colour
    std::optional<int> SphereSize, LineWidth, LabelSize; // size steps, -8 to 8
};

} // namespace orvanta::import
