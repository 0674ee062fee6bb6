// SceneFitting.h - scaling a set into the 40-unit scene and writing the grid captions.
#pragma once

#include "GalaxyTypes.h"
#include "NumberText.h"

namespace orvanta {

inline constexpr double SceneSpan = 40;       // the largest extent of a set, in scene units
inline constexpr double GridSpan = 50;        // width of the square base grid
inline constexpr int GridSquaresPerSide = 10; // grid lines every 5 scene units

// Reads set.RawPositions (GalaxyCount entries), set.DisplayUnit and set.DisplaySystem;
// writes set.Fit, set.ScenePositions, set.GridCaption, set.GridSizeText and
// set.GridZOffset. Pure arithmetic: the map, which depends on the fit, is the next stage.
void FitScene(GalaxySet& set, const NumberFormat& format);

} // namespace orvanta
