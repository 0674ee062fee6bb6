// GalaxyInformation.h - the catalogue: everything between a set file and the scene.
//
// Reading a set (ReadGalaxySet) runs four stages, each callable on its own: parsing the
// file (SetFileParser.h), the positions in the display system and unit
// (PositionPipeline.h), fitting them into the scene with the captions (SceneFitting.h)
// and the map image (MapImage.h). Nothing here draws or touches a window; every routine
// runs without a display.
#pragma once

#include "CatalogueError.h"
#include "DistanceUnits.h"
#include "GalaxyTypes.h"
#include "MapImage.h"
#include "NumberText.h"
#include "PositionPipeline.h"
#include "SceneFitting.h"
#include "SetFileParser.h"
#include "SetFileReader.h"
#include "SetListFile.h"
#include "SetWords.h"
#include "SkyTransforms.h"
