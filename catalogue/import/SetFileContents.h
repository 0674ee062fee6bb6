// SetFileContents.h - everything a set file written by the importer says, before it is
// text: the header, the legend and one record per galaxy.
#pragma once

#include "GalaxyTypes.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace orvanta::import {

struct SetRecord {
    QString Name;
    double Longitude = 0; // right ascension in hours for equatorial records, else degrees
    double Latitude = 0;  // degrees
    double Distance = 0;  // in the set's InputUnit
    GalaxyColour Colour = GalaxyColour::Default;
    ShowPolicy LinePolicy = ShowPolicy::FollowToggle;
    ShowPolicy LabelPolicy = ShowPolicy::FollowToggle;
    QString Note;   // record line 9, for people (the value the galaxy is coloured by)
    QString Source; // record line 10, for people: where the row stood in its table
};

struct SetFileContents {
    std::array<QString, 4> About; // lines 1 to 4, for people
    QString Title;
    DistanceUnit InputUnit = DistanceUnit::Mpc;
    SkySystem InputSystem = SkySystem::Equatorial;
    SkySystem DisplaySystem = SkySystem::Equatorial;
    DistanceUnit DisplayUnit = DistanceUnit::Mpc;
    GalaxyColour DefaultColour = GalaxyColour::Blue;
    SizeStep SphereStep = NeutralSizeStep;
    SizeStep LineStep = NeutralSizeStep;
    SizeStep LabelStep = NeutralSizeStep;
    bool LinesOn = true;
    bool LabelsOn = true;
    bool SecondGridOn = false;
    std::optional<double> CameraZ;   // unset: the viewer's default
    std::optional<double> GridRaise; // unset: the viewer's default
    QString Map = QStringLiteral("none");
    std::array<QString, 2> Notes; // lines 20 and 21, for people
    QString RecordNoteCaption = QStringLiteral("Note");
    QString RecordSourceCaption = QStringLiteral("Source");
    std::vector<LegendEntry> Legend;
    std::vector<SetRecord> Records;
};

} // namespace orvanta::import
