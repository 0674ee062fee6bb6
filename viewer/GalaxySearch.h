// GalaxySearch.h - galaxies found by a part of their name, for the view's find field.
#pragma once

#include "GalaxyTypes.h"

#include <QStringView>

#include <vector>

namespace orvanta {

// The indices of the first `count` galaxies whose names contain `text`, letter case
// ignored, in set order. Nothing for an empty text.
std::vector<int> FindGalaxies(const GalaxySet& set, int count, QStringView text);

} // namespace orvanta
