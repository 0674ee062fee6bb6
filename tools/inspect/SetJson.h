// SetJson.h - a read set as JSON: what the header says, the legend, every galaxy with
// its computed positions, the captions and the map geometry.
#pragma once

#include "GalaxyTypes.h"
#include "JsonWriter.h"

namespace orvanta {

// Writes the members of the set's top-level object (without the braces), so that other
// reports can add members of their own.
void WriteSetMembers(const GalaxySet& set, JsonWriter& json);

} // namespace orvanta
