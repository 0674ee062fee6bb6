// MapDescription.h - the small text file that tells how a map picture lies in the plane.
//
// Lines 1 to 4 are free text; lines 5 to 11 carry a caption in columns 1 to 29 and the
// value from column 30 on. The reader checks every value against the limits below as
// soon as it is read, so nothing is allocated for an absurd map.
#pragma once

#include "GalaxyTypes.h"

namespace orvanta {

struct MapDescription {
    QString ImageFileName; // the picture, beside the description
    DistanceUnit BitmapDU = DistanceUnit::Pc;
    QString MapSystem;      // read for people; the picture is placed unchanged
    int BitmapSize = 0;     // N: side of the square picture in pixels
    double BitmapScale = 0; // length of one pixel in BitmapDU, greater than 0
    int SunToTop = 0;       // T: pixels from the top edge down to the Sun
    int SunToLeft = 0;      // L: pixels from the left edge across to the Sun
};

// Reads the description at path; the file is closed before the call returns. Raises a
// CatalogueError for a file that cannot be read, a value that is no number or no unit,
// and a value outside the limits of MapImage.h (BitmapScale must be greater than 0).
MapDescription ReadMapDescription(const QString& path);

} // namespace orvanta
