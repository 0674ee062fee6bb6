/*
 * Parses and formats numbers the same way in every locale. For parsing, NumberCore checks the
 * grammar and strips blanks and any plus sign. std::from_chars then converts the text, and when it
 * reports out of range, DecimalMagnitude tells an overflow (no value) from an underflow (signed
 * zero). For formatting, ToDecimal takes the shortest round-trip digits, RoundDigits cuts them to
 * the precision and decimal limits, and ScientificText or FixedText builds the text. TextToFloat
 * and TextToInteger raise CatalogueError where parsing fails.
 */
#include "NumberText.h"

#include "CatalogueError.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace orvanta {

namespace {

// Only ASCII digits count, so digits from other scripts are refused.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The decimal exponent of the leading significant digit plus one, from validated
// number text: tells an overflow from an underflow when the conversion is out of range.
long long DecimalMagnitude(const std::string& text) {
    // Only called on text NumberCore accepted, so the loop below can assume digits, one point and
    // a well-formed exponent. Example: "123e5" gives 3 + 5 = 8, since 1.23e7 is 0.123 x 10^8.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    long long magnitude = 0;
    bool seenSignificant = false;
    bool inFraction = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        // Zeros before the first significant digit only lower the magnitude after the point:
        // "0.001" gives -2, matching 0.1 x 10^-2.
        if (!seenSignificant && text[i] == '0') {
            if (inFraction)
                --magnitude;
            continue;
        }
        // Digits after the first significant one only count while they stand before the
        // point; the exponent below still applies to a number like ".5e309".
        seenSignificant = true;
        if (!inFraction)
            ++magnitude;
    }
    // An all-zero mantissa returns the smallest value, so the caller treats it as an underflow to
    // zero.
    if (!seenSignificant)
        return LLONG_MIN;
    long long exponent = 0;
    if (i < text.size()) {
        ++i;
        bool negative = false;
        // NumberCore guarantees at least one digit after 'e', so i is still inside the text here.
        if (text[i] == '-' || text[i] == '+')
            negative = text[i++] == '-';
        for (; i < text.size(); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent;
}

// Checks the number grammar and returns the number text without blanks and plus sign.
std::optional<std::string> NumberCore(const QString& text) {
    // Only plain spaces are trimmed; tabs and other blanks make the text invalid.
    qsizetype i = 0, end = text.size();
    while (i < end && text[i] == QLatin1Char(' '))
        ++i;
    while (end > i && text[end - 1] == QLatin1Char(' '))
        --end;
    std::string core;
    // The plus sign is dropped because std::from_chars does not accept a leading '+'.
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            core += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenPoint = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        core += static_cast<char>(c.unicode());
    }
    // A lone "." has no digit and is refused, while ".5" and "5." are accepted.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        core += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            core += static_cast<char>(text[i++].unicode());
        int exponentDigits = 0;
        for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits)
            core += static_cast<char>(text[i].unicode());
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left after the number, such as a second point or letters, makes the whole text
    // invalid.
    if (i != end)
        return std::nullopt;
    return core;
}

// A finite non-zero value as decimal digits: value = 0.d1 d2 d3 ... x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits ToDecimal(double magnitude) {
    char buffer[64];
    // The shortest text that reads back to the same double is "the decimal value".
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    DecimalDigits d;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    // The +1 moves from d.ddd x 10^e to the 0.ddd x 10^(e+1) form; std::stoi accepts the "+03"
    // sign.
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; empty digits mean zero.
void RoundDigits(DecimalDigits& d, long long keep) {
    if (keep >= static_cast<long long>(d.digits.size()))
        return;
    // A negative count means the value rounds to zero even before its first digit.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // Example: "995" with exponent 1 (9.95) and keep 2 rounds up. The two nines become zeros, so
    // the result is "1" with exponent 2, which is 10.
    const bool roundUp = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(d.digits.size()) - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // Every kept digit was 9 (or none was kept): the value became a power of ten.
            d.digits.assign(1, '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

QString NonFiniteText(double v) {
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString ScientificText(bool negative, const DecimalDigits& d) {
    QString out = negative ? QStringLiteral("-") : QString();
    out += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1) {
        out += QLatin1Char('.');
        out += QString::fromLatin1(d.digits.data() + 1, qsizetype(d.digits.size() - 1));
    }
    // The digits are stored as 0.d x 10^exponent, so the printed exponent is one less.
    out += QLatin1Char('E') + QString::number(d.exponent - 1);
    return out;
}

QString FixedText(bool negative, const DecimalDigits& d, int decimals, const QString& thousands,
                  const QString& decimalSeparator) {
    // Positions past either end of the digits read as '0', which pads both the integer part and
    // the decimals.
    auto digitAt = [&d](long long position) { // position 0 is the first digit
        return position >= 0 && position < static_cast<long long>(d.digits.size())
                   ? QLatin1Char(d.digits[position])
                   : QLatin1Char('0');
    };
    QString integerPart;
    const int integerDigits = d.digits.empty() ? 0 : std::max(d.exponent, 0);
    for (int i = 0; i < integerDigits; ++i) {
        // With 7 integer digits, separators go before positions 1 and 4, giving "1,234,567".
        if (i > 0 && (integerDigits - i) % 3 == 0)
            integerPart += thousands;
        integerPart += digitAt(i);
    }
    if (integerPart.isEmpty())
        integerPart = QStringLiteral("0");
    // When the value rounds to zero, the sign is dropped so the text never reads "-0.00".
    QString out = negative && !d.digits.empty() ? QStringLiteral("-") : QString();
    out += integerPart;
    if (decimals > 0) {
        out += decimalSeparator;
        // Decimal i sits at digit position exponent + i. For 0.05 (digits "5", exponent -1),
        // positions -1 and 0 give "05".
        const long long first = d.digits.empty() ? 0 : d.exponent;
        for (int i = 0; i < decimals; ++i)
            out += d.digits.empty() ? QLatin1Char('0') : digitAt(first + i);
    }
    return out;
}

} // namespace

std::optional<double> ParseNumber(const QString& text) {
    const auto core = NumberCore(text);
    if (!core)
        return std::nullopt;
    const char* first = core->data();
    const char* last = core->data() + core->size();
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // std::from_chars leaves value unset on this error, so the magnitude decides between no value
    // and a zero with the text's sign.
    if (ec == std::errc::result_out_of_range) {
        if (DecimalMagnitude(*core) > 0)
            return std::nullopt; // overflows a double
        return (*core)[0] == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

double TextToFloat(const QString& text) {
    if (const auto value = ParseNumber(text))
        return *value;
    throw CatalogueError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

int TextToInteger(const QString& text) {
    qsizetype i = 0, end = text.size();
    while (i < end && text[i] == QLatin1Char(' '))
        ++i;
    while (end > i && text[end - 1] == QLatin1Char(' '))
        --end;
    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    const qsizetype digitsStart = i;
    for (; i < end && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Accumulation stops once the value is past INT_MAX + 1, which keeps the long long from
        // overflowing. INT_MAX + 1 itself is still allowed so that INT_MIN parses.
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    const long long signedValue = negative ? -value : value;
    if (i == digitsStart || i != end || signedValue > INT_MAX || signedValue < INT_MIN)
        throw CatalogueError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return static_cast<int>(signedValue);
}

QString FormatGrouped(double v, int precision, int decimals, const NumberFormat& format) {
    if (!std::isfinite(v))
        return NonFiniteText(v);
    DecimalDigits d;
    if (v != 0) {
        d = ToDecimal(std::fabs(v));
        // The kept digit count is bounded by both limits. For 0.004 with two decimals, exponent -2
        // gives keep 0; the '4' does not round up, so the text is "0.00".
        RoundDigits(d,
                    std::min<long long>(precision, static_cast<long long>(d.exponent) + decimals));
    }
    const bool negative = v < 0;
    // Scientific form is used only when there are more integer digits than significant digits
    // allowed. A zero value has empty digits and always takes the fixed form.
    if (!d.digits.empty() && d.exponent > precision)
        return ScientificText(negative, d);
    return FixedText(negative, d, decimals, format.ThousandSeparator, format.DecimalSeparator);
}

QString FormatFixed(double v, int precision, int decimals, const NumberFormat& format) {
    NumberFormat plain = format;
    // The thousands separator is emptied and the value then goes through the same rounding and
    // layout as the grouped form.
    plain.ThousandSeparator.clear();
    return FormatGrouped(v, precision, decimals, plain);
}

} // namespace orvanta
