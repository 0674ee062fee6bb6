// MilkyWayPicture.h - a stylised top view of the Milky Way's disc.
//
// The picture shows the galactic plane seen from the north galactic pole, with galactic
// longitude 0 (towards the centre) up and longitude 90 to the left, the way a map
// description expects it. Empty space is transparent.
#pragma once

#include <QImage>

namespace orvanta::mapgen {

inline constexpr int PictureSide = 1024;
inline constexpr double KpcPerPixel = 0.05;
inline constexpr double SunToCentreKpc = 8.2;
// The galactic centre sits in the middle of the picture and the Sun straight below it.
inline constexpr int CentreColumn = PictureSide / 2;
inline constexpr int CentreRow = PictureSide / 2;
inline constexpr int SunToLeft = CentreColumn;
inline constexpr int SunToTop = CentreRow + static_cast<int>(SunToCentreKpc / KpcPerPixel + 0.5);

// Draws the picture; needs a QGuiApplication for its labels. The same build always
// draws the same picture.
QImage DrawMilkyWay();

} // namespace orvanta::mapgen
