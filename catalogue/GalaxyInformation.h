// GalaxyInformation.h - the catalogue: everything between a set file and the scene.
//
// Reading a set (ReadGalaxySet) parses the file, converts the positions to the display
// system and unit, fits them into the scene, writes the captions and prepares the map
// image. Nothing here draws or touches a window; every routine runs without a display.
#pragma once

#include "CatalogueError.h"
#include "DistanceUnits.h"
#include "GalaxyTypes.h"
#include "MapImage.h"
#include "NumberText.h"
#include "PositionPipeline.h"
#include "SceneFitting.h"
#include "SetFileReader.h"
#include "SkyTransforms.h"
