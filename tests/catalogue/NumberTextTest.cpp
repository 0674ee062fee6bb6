/*
 * Checks the number parsing and formatting helpers against tables of inputs and the exact values
 * or strings they must give. ParseNumber is probed for which texts it accepts. TextToFloat and
 * TextToInteger are probed for the CatalogueError text that quotes the rejected input.
 * FormatGrouped is checked for significant-digit rounding, exponent form and thousands grouping,
 * and FormatFixed for ungrouped labels. Each row is traced by its own text or arguments, so a
 * failure names its case.
 */
#include "NumberText.h"
#include "CatalogueError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvanta;

// The table marks the accepted grammar: an optional sign, digits with a point allowed on either
// side, and an optional exponent that needs digits. Spaces around the text are trimmed but a
// leading tab is refused. Hex, inf, nan and comma decimals are rejected, and so is 1e400 because
// it overflows, while 1e-400 underflows and is accepted as 0.
TEST(ParseNumber, AcceptsExactlyTheNumberGrammar) {
    struct Case {
        const char* text;
        bool valid;
        double value;
    };
    // Invalid rows carry a value of 0 that is never compared, because the value check runs only
    // for valid rows.
    const Case cases[] = {
        {"1", true, 1},      {"-1.5", true, -1.5}, {"+2", true, 2},       {".5", true, 0.5},
        {"5.", true, 5},     {"1e3", true, 1000},  {"1E-3", true, 0.001}, {"  7.25  ", true, 7.25},
        {"-0", true, 0},     {"1e-400", true, 0},  {"1,5", false, 0},     {"", false, 0},
        {" ", false, 0},     {".", false, 0},      {"e5", false, 0},      {"1e", false, 0},
        {"1e+", false, 0},   {"0x10", false, 0},   {"inf", false, 0},     {"nan", false, 0},
        {"1e400", false, 0}, {"--1", false, 0},    {"1 2", false, 0},     {"1.2.3", false, 0},
        {"1,000", false, 0}, {"\t1", false, 0},    {"1d", false, 0},
    };
    for (const Case& c : cases) {
        const auto value = ParseNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(value.has_value(), c.valid) << c.text;
        // When validity disagrees, the line above has already failed, and this guard skips the
        // value check.
        if (value && c.valid) {
            // Doubles are compared exactly, and "-0" passes against 0 because negative zero
            // compares equal to zero.
            EXPECT_EQ(*value, c.value) << c.text;
        }
    }
}

TEST(ParseNumber, ErrorsCarryTheValueText) {
    try {
        TextToFloat(QStringLiteral("12,5"));
        FAIL();
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'12,5' is not a valid floating point value"));
    }
    try {
        TextToInteger(QStringLiteral("1.5"));
        FAIL();
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1.5' is not a valid integer value"));
    }
    EXPECT_EQ(TextToInteger(QStringLiteral(" -42 ")), -42);
    // An eleven-digit value is outside what the integer conversion accepts, so it must throw
    // rather than return a wrapped number.
    EXPECT_THROW(TextToInteger(QStringLiteral("99999999999")), CatalogueError);
}

// The rows show values whose integer digits exceed the precision going to exponent form with
// trailing zeros dropped (5000000 at precision 6 gives 5E6). Ties round half away from zero on the
// decimal text, so 1.005 gives 1.01. A carry can add a digit and stay fixed, so 999.96 gives
// 1,000.0.
TEST(FormatGrouped, RoundsToPrecisionAndDecimals) {
    struct Case {
        double v;
        int precision, decimals;
        const char* separator;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, 6, 0, ",", "1.23457E6"},
        {5000000, 6, 0, ",", "5E6"},
        {500000, 5, 0, ",", "5E5"},
        {-1234567, 6, 0, ",", "-1.23457E6"},
        {1e20, 6, 0, ",", "1E20"},
        {2500, 6, 0, ",", "2,500"},
        {2500, 6, 0, "\xC2\xA0",
         "2\xC2\xA0"
         "500"},
        {1234567.0, 7, 0, ",", "1,234,567"},
        {250, 4, 0, ",", "250"},
        {12.5, 4, 1, ",", "12.5"},
        {1.25, 4, 2, ",", "1.25"},
        {-0.5, 3, 2, ",", "-0.50"},
        {12.34, 4, 1, ",", "12.3"},
        {123.4, 4, 0, ",", "123"},
        {1234.4, 5, 0, ",", "1,234"},
        {999.96, 4, 1, ",", "1,000.0"},
        {1.005, 5, 2, ",", "1.01"}, // half away from zero, from the decimal text
        {0.125, 4, 2, ",", "0.13"},
        {-0.125, 4, 2, ",", "-0.13"},
        {2.5, 4, 0, ",", "3"},
        {0.0005, 4, 3, ",", "0.001"},
        {0.0004, 4, 3, ",", "0.000"},
        {-0.0004, 4, 3, ",", "0.000"}, // no sign on a value that rounds to zero
        {0.00123456, 4, 3, ",", "0.001"},
        {0, 4, 2, ",", "0.00"},
        {123456.789, 4, 2, ",", "1.235E5"},
    };
    for (const Case& c : cases) {
        // The format takes the decimal point, then the group separator; the "\xC2\xA0" row passes
        // a UTF-8 no-break space.
        NumberFormat format{QStringLiteral("."), QString::fromUtf8(c.separator)};
        EXPECT_EQ(FormatGrouped(c.v, c.precision, c.decimals, format).toStdString(), c.expected)
            << c.v << " P=" << c.precision << " D=" << c.decimals;
    }
    // NaN and infinities are spelled out whatever the format, so an empty one is enough.
    EXPECT_EQ(FormatGrouped(std::nan(""), 4, 2, {}), QStringLiteral("NaN"));
    EXPECT_EQ(FormatGrouped(-INFINITY, 4, 2, {}), QStringLiteral("-Infinity"));
}

// The label is not grouped, so 12345.678 rounds to five significant digits and is padded to
// 12346.00. Because 123456 needs six integer digits at precision 5, it switches to 1.2346E5, and
// -0.001 loses its sign once it rounds to zero.
TEST(FormatFixed, WritesValueLabelsWithoutGrouping) {
    EXPECT_EQ(FormatFixed(-70, 5, 2), QStringLiteral("-70.00"));
    EXPECT_EQ(FormatFixed(15, 4, 2), QStringLiteral("15.00"));
    EXPECT_EQ(FormatFixed(270, 5, 2), QStringLiteral("270.00"));
    EXPECT_EQ(FormatFixed(0, 5, 2), QStringLiteral("0.00"));
    EXPECT_EQ(FormatFixed(-0.001, 5, 2), QStringLiteral("0.00"));
    EXPECT_EQ(FormatFixed(-119.999, 5, 2), QStringLiteral("-120.00"));
    EXPECT_EQ(FormatFixed(12345.678, 5, 2), QStringLiteral("12346.00"));
    EXPECT_EQ(FormatFixed(123456, 5, 2), QStringLiteral("1.2346E5"));
    // The float a track bar stores is shown by its decimal value.
    EXPECT_EQ(FormatFixed(static_cast<float>(33.3), 5, 2), QStringLiteral("33.30"));
}
