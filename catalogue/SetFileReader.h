// SetFileReader.h - reading a galaxy set: the file, the positions, the fit and the map.
//
// ReadGalaxySet runs the catalogue's stages in order, each on its own: ParseSetFile
// (SetFileParser.h), ComputePositions (PositionPipeline.h), FitScene (SceneFitting.h)
// and, when the set names a map, PrepareMapImage (MapImage.h).
#pragma once

#include "GalaxyTypes.h"
#include "NumberText.h"
#include "SetFileParser.h"
#include "SetListFile.h"
#include "SetWords.h"

namespace orvanta {

// Reads the set file at path into a new set and puts it in the place of `set`. folder
// is the program's folder with its trailing separator. Raises a CatalogueError when a
// stage fails; `set` is then unchanged if the file could not be opened, and otherwise
// holds what was read before the failure (the header and legend as read, no galaxies
// after a bad value, no map after a map that failed). The display system `set` holds
// is the one an unnamed display system falls back to.
void ReadGalaxySet(const QString& path, const QString& folder, GalaxySet& set,
                   const NumberFormat& format);

} // namespace orvanta
