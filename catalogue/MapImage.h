// MapImage.h - cutting a map picture to the base grid of the scene.
#pragma once

#include "GalaxyTypes.h"

namespace orvanta {

// Largest accepted values of a map description, checked before anything is allocated.
inline constexpr int MaxMapPictureSide = 65536; // N
inline constexpr int MaxSunOffset = 10000000;   // |T| and |L|
inline constexpr int MaxMapImageSide = 8192;    // G

// The most memory a decoded map picture may take. With the map image (at most 256 MiB
// for G = 8192) this keeps a map within about 600 MB. Readers that decode only a part
// (JPEG) are held to it for that part; the others decode the whole picture.
inline constexpr qint64 MaxDecodedPictureBytes = qint64(256) << 20;

// Reads the map description at set.Map.MapDescriptionPath and the picture it names
// (in set.Map.MapFolder), and makes set.Map.MapImage cover exactly the 50 x 50 base
// grid at the scale and centring of set.Fit, in set.DisplayUnit. On failure it raises
// a CatalogueError and leaves MapPresent false with no image.
void PrepareMapImage(GalaxySet& set);

} // namespace orvanta
