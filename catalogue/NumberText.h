// NumberText.h - reading and writing numbers the same way in every locale.
//
// Set files always use "." as decimal separator. Captions group thousands with the
// separator of the user's locale, which callers pass in a NumberFormat.
#pragma once

#include <QString>

#include <optional>

namespace orvanta {

struct NumberFormat {
    QString DecimalSeparator = QStringLiteral(".");
    QString ThousandSeparator = QStringLiteral(",");
};

// Parses an optional sign, digits with an optional "." and further digits (at least one
// digit in all) and an optional exponent, with blanks allowed before and after.
// Anything else, and a value that overflows a double, gives no value.
std::optional<double> ParseNumber(const QString& text);

// Like ParseNumber, but raises "'%s' is not a valid floating point value".
double TextToFloat(const QString& text);

// Parses an optional sign and digits (blanks around them allowed) into a whole number;
// raises "'%s' is not a valid integer value" for anything else or a value outside int.
int TextToInteger(const QString& text);

// v rounded to at most P significant digits and D decimals (half away from zero, from
// the shortest decimal text of v), with the thousands separator between groups of
// three integer digits and exactly D decimals. Too many integer digits give the
// scientific form, e.g. 1234567 with P = 6 is "1.23457E6".
QString FormatGrouped(double v, int precision, int decimals, const NumberFormat& format);

// The same without thousands separators: the text of every value label.
QString FormatFixed(double v, int precision, int decimals, const NumberFormat& format = {});

} // namespace orvanta
