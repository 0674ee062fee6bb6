// AngleText.h - sky coordinates as tables write them: decimal degrees (or hours, when the
// column's unit says so) and sexagesimal text in its common spellings: "12 30 49.4",
// "12:30:49.4", "12h30m49.4s", "+12 23 28", "-00 30 00", "12d30m", "12°30'49\"".
#pragma once

#include <QString>

#include <optional>

namespace orvanta::import {

enum class AngleColumn { RightAscension, Declination, Longitude, Latitude };

// An angle in degrees, or what is wrong with the text ("is not a number", "is not a
// declination (-90 to 90 degrees)"), to be put after the value in a message.
struct AngleReading {
    std::optional<double> Degrees;
    QString Problem;
};

// Reads a cell of a position column. Sexagesimal right ascension is in hours unless
// marked "d" or "°"; a plain number is in degrees unless plainIsHours (the column's unit
// says hours). The sign of a sexagesimal value is its own: "-00 30 00" is -0.5 degrees.
AngleReading ReadAngle(const QString& text, AngleColumn column, bool plainIsHours);

// True for the units tables give right ascension in hours with: "h", "hour", "h:m:s" ...
bool UnitMeansHours(const QString& unit);

} // namespace orvanta::import
