/*
 * Builds the text of a map description from its values: the four free lines come first, then seven
 * fixed captions, each padded to the caption column and followed by its value, with every line
 * ending in CR LF.
 */
#include "MapDescriptionWriter.h"

namespace orvanta::mapgen {

namespace {

constexpr int CaptionColumns = 29;

QString ValueLine(const char* caption, const QString& value) {
    // Truncation is on, so a caption longer than 29 characters is cut and every value starts in
    // column 30. For example, "Distance unit of the scale" has 26 characters and gets 3 spaces.
    return QString::fromLatin1(caption).leftJustified(CaptionColumns, QLatin1Char(' '), true) +
           value + QStringLiteral("\r\n");
}

} // namespace

QString MapDescriptionText(const MapDescriptionValues& values) {
    QString text;
    // QStringList::value gives an empty string past the end, so a shorter list still yields four
    // lines, and lines after the fourth are dropped.
    for (int line = 0; line < 4; ++line)
        text += values.FreeText.value(line) + QStringLiteral("\r\n");
    text += ValueLine("Image file name", values.ImageFileName);
    text += ValueLine("Distance unit of the scale", values.Unit);
    text += ValueLine("Sky system of the map", values.System);
    text += ValueLine("Picture side in pixels", QString::number(values.BitmapSize));
    text += ValueLine("Length of one pixel", QString::number(values.BitmapScale, 'g', 15));
    text += ValueLine("Sun from top edge, pixels", QString::number(values.SunToTop));
    text += ValueLine("Sun from left edge, pixels", QString::number(values.SunToLeft));
    return text;
}

} // namespace orvanta::mapgen
