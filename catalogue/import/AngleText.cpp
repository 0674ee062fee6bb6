/*
 * Turns the text of a position cell into degrees. It tries the text first as a plain number and,
 * failing that, as up to three sexagesimal fields. SplitSexagesimal walks the text once: ReadField
 * takes each field's digits and TakeMark takes the unit letter and separators after it, filling a
 * Fields record. Combine then checks the fields and folds them into one value, and InRange applies
 * the bounds of the column kind. Every failure returns an AngleReading whose Problem holds the
 * wording for the message; nothing is thrown.
 */
#include "AngleText.h"

#include "NumberText.h"

#include <array>
#include <cmath>

namespace orvanta::import {

namespace {

// Sexagesimal text split into its fields, before any range is checked.
struct Fields {
    // Set by a leading '-', '+' or U+2212, and it applies to the whole value, not only to the
    // first field.
    bool Negative = false;
    // Entries past Count stay zero, so Combine can add all three without looking at Count.
    std::array<double, 3> Value{};
    int Count = 0;
    // Whether each field had a decimal point; Combine allows one only in the last field read.
    bool Fraction[3] = {false, false, false};
    bool Marked = false;       // any separator or unit letter: not a plain number
    std::optional<bool> Hours; // the first field marked "h" (true) or "d"/"°" (false)
};

// Accepts both the ASCII hyphen and the Unicode minus sign.
bool IsMinus(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

// Reads digits with an optional fraction at pos; false when there is none.
bool ReadField(const QString& s, qsizetype& pos, double& value, bool& fraction) {
    const qsizetype start = pos;
    // isDigit alone also accepts digits of other scripts; the code limit keeps the field to 0 to
    // 9.
    while (pos < s.size() && s[pos].isDigit() && s[pos].unicode() < 128)
        ++pos;
    if (pos < s.size() && s[pos] == QLatin1Char('.')) {
        fraction = true;
        ++pos;
        while (pos < s.size() && s[pos].isDigit() && s[pos].unicode() < 128)
            ++pos;
    }
    const QString digits = s.mid(start, pos - start);
    // No digits, or a lone point, is no field, and the caller then rejects the whole text.
    if (digits.isEmpty() || digits == QLatin1String("."))
        return false;
    const std::optional<double> number = ParseNumber(digits);
    // value is zero when ParseNumber refuses the digits, but the false return makes the split fail
    // anyway.
    value = number.value_or(0);
    return number.has_value();
}

// The marks a field may end with: unit letters for the first, second and third field.
bool TakeMark(const QString& s, qsizetype& pos, int field, Fields& fields) {
    // A field at the very end of the text needs no mark or separator.
    if (pos >= s.size())
        return true;
    const QChar c = s[pos];
    const QChar lower = c.toLower();
    bool mark = false;
    // The allowed marks depend on the field's position, so "12m" is refused: an 'm' may only
    // follow the second field.
    if (field == 0 &&
        (lower == QLatin1Char('h') || lower == QLatin1Char('d') || c == QChar(0xB0))) {
        fields.Hours = lower == QLatin1Char('h');
        mark = true;
    } else if (field == 1 &&
               (lower == QLatin1Char('m') || c == QLatin1Char('\'') || c == QChar(0x2032))) {
        mark = true;
    } else if (field == 2 &&
               (lower == QLatin1Char('s') || c == QLatin1Char('"') || c == QChar(0x2033))) {
        mark = true;
    }
    if (mark) {
        ++pos;
        fields.Marked = true;
    }
    bool separated = mark;
    // A run of blanks and colons after the mark also separates fields, so "12h 30m" and "12::30"
    // both split.
    while (pos < s.size() && (s[pos].isSpace() || s[pos] == QLatin1Char(':'))) {
        ++pos;
        separated = true;
        fields.Marked = true;
    }
    // False when a field is followed directly by something else, as in "12x30" or "12.5.3".
    return separated || pos >= s.size();
}

std::optional<Fields> SplitSexagesimal(const QString& text) {
    const QString s = text.trimmed();
    Fields fields;
    qsizetype pos = 0;
    if (pos < s.size() && (IsMinus(s[pos]) || s[pos] == QLatin1Char('+'))) {
        fields.Negative = IsMinus(s[pos]);
        ++pos;
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
    }
    while (pos < s.size()) {
        // A fourth field makes the text no angle.
        if (fields.Count == 3)
            return std::nullopt;
        const int field = fields.Count;
        if (!ReadField(s, pos, fields.Value[size_t(field)], fields.Fraction[field]))
            return std::nullopt;
        ++fields.Count;
        if (!TakeMark(s, pos, field, fields))
            return std::nullopt;
    }
    // Text that is only a sign has no field.
    if (fields.Count == 0)
        return std::nullopt;
    return fields;
}

// Degrees (or hours) from fields that are a valid sexagesimal value; a problem otherwise.
std::optional<double> Combine(const Fields& f, QString& problem) {
    // For example, "12.5 30" is refused because its first field has decimals.
    for (int i = 0; i + 1 < f.Count; ++i) {
        if (f.Fraction[i]) {
            problem = QStringLiteral("is not an angle: only its last part may have decimals");
            return std::nullopt;
        }
    }
    for (int i = 1; i < f.Count; ++i) {
        if (f.Value[size_t(i)] >= 60) {
            problem = QStringLiteral("is not an angle: minutes and seconds must be below 60");
            return std::nullopt;
        }
    }
    // Worked example: "12 30 49.4" gives 12 + 30/60 + 49.4/3600 = 12.51372. The sign then applies
    // to the sum, so "-00 30 00" is -0.5.
    const double magnitude = f.Value[0] + f.Value[1] / 60 + f.Value[2] / 3600;
    return f.Negative ? -magnitude : magnitude;
}

AngleReading InRange(double degrees, AngleColumn column) {
    switch (column) {
    case AngleColumn::RightAscension:
        // The bounds are inclusive. NaN fails every comparison, so it reaches the problem text.
        if (degrees >= 0 && degrees <= 360)
            return {degrees, {}};
        return {std::nullopt,
                QStringLiteral("is not a right ascension (0 to 24 h, 0 to 360 degrees)")};
    case AngleColumn::Longitude:
        if (degrees >= -360 && degrees <= 360)
            return {degrees, {}};
        return {std::nullopt, QStringLiteral("is not a longitude (-360 to 360 degrees)")};
    case AngleColumn::Declination:
    case AngleColumn::Latitude:
        break;
    }
    // Declination and latitude share the -90 to 90 range and differ only in the wording.
    if (degrees >= -90 && degrees <= 90)
        return {degrees, {}};
    return {std::nullopt, column == AngleColumn::Declination
                              ? QStringLiteral("is not a declination (-90 to 90 degrees)")
                              : QStringLiteral("is not a latitude (-90 to 90 degrees)")};
}

} // namespace

AngleReading ReadAngle(const QString& text, AngleColumn column, bool plainIsHours) {
    if (text.trimmed().isEmpty())
        return {std::nullopt, QStringLiteral("is empty")};
    const bool ra = column == AngleColumn::RightAscension;
    // A plain number is tried first, so "12.5" is never split into fields. In a right ascension
    // column with plainIsHours, 12.5 becomes 187.5 degrees.
    if (const std::optional<double> plain = ParseNumber(text)) {
        if (!std::isfinite(*plain))
            return {std::nullopt, QStringLiteral("is not a number")};
        return InRange(ra && plainIsHours ? *plain * 15 : *plain, column);
    }
    const std::optional<Fields> fields = SplitSexagesimal(text);
    // Text that splits but has no separator or unit is a single bare field, and it is not taken as
    // sexagesimal.
    if (!fields || !fields->Marked)
        return {std::nullopt, QStringLiteral("is not a number")};
    QString problem;
    const std::optional<double> value = Combine(*fields, problem);
    if (!value)
        return {std::nullopt, problem};
    // Sexagesimal right ascension is in hours by universal habit, unless marked in degrees.
    const bool hours = fields->Hours.value_or(ra);
    if (hours && !ra)
        return {std::nullopt, QStringLiteral("is in hours, which only a right ascension can be")};
    return InRange(hours ? *value * 15 : *value, column);
}

bool UnitMeansHours(const QString& unit) {
    // The quotes are dropped so that a unit written as "\"h:m:s\"" still matches.
    QString u = unit.trimmed().toLower();
    u.remove(QLatin1Char('"'));
    return u == QLatin1String("h") || u == QLatin1String("hr") || u == QLatin1String("hour") ||
           u == QLatin1String("hours") || u == QLatin1String("h:m:s") ||
           u == QLatin1String("hms") || u == QLatin1String("hourangle");
}

} // namespace orvanta::import
