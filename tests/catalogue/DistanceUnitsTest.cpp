/*
 * Checks the distance unit table in three ways: name to unit, unit to name, and conversion. Codes
 * 0 to 8 stand in order for the nine names. Conversions are compared with exact equality, so each
 * expected value spells out the order of multiplications and divisions that conversion must use.
 */
#include "DistanceUnits.h"

#include <gtest/gtest.h>

using namespace orvanta;

TEST(DistanceUnits, NamesAreExactAndCaseSensitive) {
    const char* names[] = {"AU", "ly", "kly", "Mly", "Gly", "pc", "kpc", "Mpc", "Gpc"};
    for (int code = 0; code < 9; ++code) {
        EXPECT_EQ(DistanceUnitFromName(QString::fromLatin1(names[code])),
                  static_cast<DistanceUnit>(code));
        QString name;
        DistanceUnitName(static_cast<DistanceUnit>(code), name);
        EXPECT_EQ(name, QString::fromLatin1(names[code]));
    }
    // Lookup matches whole names only, so wrong case, a leading or trailing blank, empty text or a
    // spelled-out name all give no unit.
    for (const char* wrong : {"au", "LY", "mly", " pc", "pc ", "", "parsec"})
        EXPECT_EQ(DistanceUnitFromName(QString::fromLatin1(wrong)), std::nullopt) << wrong;

    QString untouched = QStringLiteral("keep");
    // Code 9 is past the table, and the name call then leaves its output as it was instead of
    // clearing it.
    DistanceUnitName(static_cast<DistanceUnit>(9), untouched);
    EXPECT_EQ(untouched, QStringLiteral("keep"));
}

TEST(DistanceUnits, ConvertsThroughParsecsInTableOrder) {
    struct Case {
        double value;
        DistanceUnit from, to;
        double expected;
    };
    const Case cases[] = {
        {1, DistanceUnit::Pc, DistanceUnit::Ly, 3.26156},
        {1, DistanceUnit::Pc, DistanceUnit::AU, 206260},
        {1, DistanceUnit::Kpc, DistanceUnit::Pc, 1000},
        {1, DistanceUnit::Mpc, DistanceUnit::Mly, 1000000.0 * 3.26156 / 1000000},
        {1000, DistanceUnit::AU, DistanceUnit::Ly, 1000 / 206260.0 * 3.26156},
        {2, DistanceUnit::Mpc, DistanceUnit::Mly, 2 * 1000000.0 * 3.26156 / 1000000},
        {1, DistanceUnit::Kly, DistanceUnit::Pc, 1 / 3.26156 * 1000}, // divide first, then multiply
        {7, static_cast<DistanceUnit>(9), DistanceUnit::Kpc, 7 / 1000.0}, // unknown acts as pc
        {7, DistanceUnit::Kpc, static_cast<DistanceUnit>(200), 7000},
    };
    for (const Case& c : cases) {
        double result = 0;
        ConvertDistance(c.value, c.from, c.to, result);
        // EXPECT_EQ compares doubles bit for bit, so 1 Kly to Pc must be 1 / 3.26156 * 1000 and
        // not 1000 / 3.26156, whose rounding may differ.
        EXPECT_EQ(result, c.expected) << int(c.from) << "->" << int(c.to);
    }
    double result = 0;
    // 0.1 + 0.2 has no exact binary value, and converting a unit to itself must return that same
    // double.
    ConvertDistance(0.1 + 0.2, DistanceUnit::Pc, DistanceUnit::Pc, result);
    EXPECT_EQ(result, 0.1 + 0.2);
}
