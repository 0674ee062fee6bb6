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
    enum class Kind { Automatic, All, None, Nearest, Brightest };
    Kind Rule = Kind::Automatic;
    int Count = 20; // for Automatic, Nearest and Brightest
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
    bool SecondGrid = false;
};

} // namespace orvanta::import
