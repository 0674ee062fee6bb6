// GalaxyFacts.h - what the view tells about one galaxy: its name, its distance in the set's
// display unit, its place in the display system and the legend text of its colour.
//
// The hover tooltip shows the facts one a line, the status line of a selected galaxy all on
// one line.
#pragma once

#include "GalaxyTypes.h"
#include "SceneBuilder.h"

#include <QString>
#include <QStringList>

namespace orvanta {

struct GalaxyFacts {
    QString Name;     // "galaxy N" for a blank name
    QString Distance; // "16.54 Mly"
    QString Position; // "RA 12.514 h, Dec +12.391°", "l 283.78°, b +74.49°", ...
    QString Legend;   // empty when the legend has no row of the galaxy's colour
};

// The facts of galaxy `index` of the set the scene was built from.
GalaxyFacts FactsOf(const GalaxySet& set, const BuiltScene& built, int index);

// Name, distance, then position and legend text where there are any.
QStringList Lines(const GalaxyFacts& facts);
QString TooltipText(const GalaxyFacts& facts);
QString StatusText(const GalaxyFacts& facts);

} // namespace orvanta
