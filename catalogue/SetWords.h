// SetWords.h - the words of set files: colour names, size texts, show policies and sky
// systems. Words are compared exactly, letter case included; unknown words take the
// fallbacks given here.
#pragma once

#include "GalaxyTypes.h"

#include <optional>

namespace orvanta {

// A colour name; any other text, the empty one included, gives Blue.
GalaxyColour ColourFromName(const QString& name);
// Name of a colour ("Default" for Default).
QString ColourName(GalaxyColour colour);

// "-8" .. "8" exactly give the steps 0 .. 16; any other text gives the neutral step 8.
SizeStep SizeStepFromText(const QString& text);

// "always" and "never" give Always and Never; any other text gives FollowToggle.
ShowPolicy ShowPolicyFromText(const QString& text);
// The word a file writes for a policy: "always", "never" or "follow".
QString ShowPolicyWord(ShowPolicy policy);

// "Equatorial", "Galactic", "Supergalactic" and "Supragalactic"; nothing for other text.
std::optional<SkySystem> SkySystemFromWord(const QString& word);
// "Equatorial", "Galactic" or "Supergalactic".
QString SkySystemWord(SkySystem system);

} // namespace orvanta
