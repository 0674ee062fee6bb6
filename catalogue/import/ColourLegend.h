// ColourLegend.h - galaxy colours and the legend that explains them.
//
// Coloured by a column, each distinct value gets a colour of the palette and a legend
// row, the most common values first. The palette has 18 colours, so beyond 18 values the
// 17 most common keep theirs and all others share one "Other" row. A colour map sets the
// colours by hand; values it does not name go to "Other".
#pragma once

#include "GalaxyTypes.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace orvanta::import {

using ColourMap = std::vector<std::pair<QString, GalaxyColour>>;

// How many values can have a colour (and a legend row) of their own.
inline constexpr int PaletteSize = 18;

struct Colouring {
    std::vector<GalaxyColour> Colours; // one per galaxy, in the order given
    std::vector<LegendEntry> Legend;
};

// values: the colour-by value of each galaxy. An empty map colours automatically. A legend
// row names its value and, withCounts, how many galaxies have it: "Sa (12)".
Colouring ColourByValues(const std::vector<QString>& values, const ColourMap& map,
                         bool withCounts = true);

// A colour name of the set files, letter case aside ("orange" is Orange); not Default.
std::optional<GalaxyColour> ColourFromOption(const QString& text);

// "E=Orange,S0=Yellow,Sa=Blue": the value before the last "=" of each item, the colour
// after it; a value in double quotes may hold commas. Raises an ImportError naming a bad item and
// the colours there are.
ColourMap ParseColourMap(const QString& text);

// "Red, RedOrange, ..." for messages and help.
QString ColourNameList();

} // namespace orvanta::import
