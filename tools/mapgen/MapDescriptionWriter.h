// MapDescriptionWriter.h - the description file that places a map picture in the plane.
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta::mapgen {

struct MapDescriptionValues {
    QStringList FreeText; // lines 1 to 4
    QString ImageFileName;
    QString Unit;
    QString System;
    int BitmapSize = 0;
    double BitmapScale = 0;
    int SunToTop = 0;
    int SunToLeft = 0;
};

// The text of the file: four free lines, then seven lines of a 29-column caption and
// a value. Lines end with CR LF, like the sample set files.
QString MapDescriptionText(const MapDescriptionValues& values);

} // namespace orvanta::mapgen
