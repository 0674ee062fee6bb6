// Sky coordinates as tables spell them.
#include "AngleText.h"

#include <gtest/gtest.h>

using namespace orvanta::import;

TEST(AngleText, DegreesAndSexagesimalSpellings) {
    struct Case {
        const char* text;
        AngleColumn column;
        bool plainIsHours;
        double degrees;
    };
    // 12h30m49.4s is (12 + 0.5 + 0.0137222) × 15 ≈ 187.705833 degrees, close to but distinct from
    // the 187.7059 case.
    const double ra = (12 + 30 / 60.0 + 49.4 / 3600) * 15;
    // Sexagesimal right ascensions are read as hours, and plainIsHours makes a plain number hours
    // too ("12.5" gives 187.5). A "d" marker keeps degrees, and the minus sign is kept on a zero
    // degree part ("-00 30 00" gives -0.5). A Unicode minus and degree, minute and second symbols
    // are accepted.
    const Case cases[] = {
        {"187.7059", AngleColumn::RightAscension, false, 187.7059},
        {"12.5", AngleColumn::RightAscension, true, 187.5},
        {"12 30 49.4", AngleColumn::RightAscension, false, ra},
        {"12:30:49.4", AngleColumn::RightAscension, false, ra},
        {"12h30m49.4s", AngleColumn::RightAscension, false, ra},
        {" 12h 30m 49.4s ", AngleColumn::RightAscension, false, ra},
        {"187d30m", AngleColumn::RightAscension, false, 187.5},
        {"+12 23 28", AngleColumn::Declination, false, 12 + 23 / 60.0 + 28 / 3600.0},
        {"-00 30 00", AngleColumn::Declination, false, -0.5},
        {"-0:30", AngleColumn::Declination, false, -0.5},
        {"\u22120 30 36", AngleColumn::Declination, false, -(30 / 60.0 + 36 / 3600.0)},
        {"-12°30'36\"", AngleColumn::Declination, false, -(12 + 30 / 60.0 + 36 / 3600.0)},
        {"12 30.5", AngleColumn::Latitude, false, 12 + 30.5 / 60},
        {"-45.25", AngleColumn::Longitude, false, -45.25},
        {"1.5e1", AngleColumn::Latitude, false, 15},
    };
    for (const Case& c : cases) {
        const AngleReading reading = ReadAngle(QString::fromUtf8(c.text), c.column, c.plainIsHours);
        ASSERT_TRUE(reading.Degrees) << c.text << ": " << reading.Problem.toStdString();
        EXPECT_NEAR(*reading.Degrees, c.degrees, 1e-12) << c.text;
    }
}

TEST(AngleText, BadValuesSayWhatIsWrong) {
    struct Case {
        const char* text;
        AngleColumn column;
        const char* problem;
    };
    // Right ascension must be 0 to 24 hours, so a negative plain number is refused. Declination
    // and latitude are limited to ±90. An hours marker is refused outside the right ascension
    // column. "nan" and comma decimals are rejected as non-numbers.
    const Case cases[] = {
        {"abc", AngleColumn::RightAscension, "is not a number"},
        {"", AngleColumn::Declination, "is empty"},
        {"12,5", AngleColumn::Declination, "is not a number"},
        {"12 61 00", AngleColumn::RightAscension, "minutes and seconds must be below 60"},
        {"12.5 30 00", AngleColumn::RightAscension, "only its last part may have decimals"},
        {"12 30 00 5", AngleColumn::RightAscension, "is not a number"},
        {"25 00 00", AngleColumn::RightAscension, "is not a right ascension"},
        {"-10", AngleColumn::RightAscension, "is not a right ascension"},
        {"90.5", AngleColumn::Declination, "is not a declination"},
        {"-91 00 00", AngleColumn::Latitude, "is not a latitude"},
        {"12h30m", AngleColumn::Declination, "is in hours"},
        {"nan", AngleColumn::Declination, "is not a number"},
    };
    for (const Case& c : cases) {
        const AngleReading reading = ReadAngle(QString::fromUtf8(c.text), c.column, false);
        EXPECT_FALSE(reading.Degrees) << c.text;
        // Only a fragment of the message is checked, so its wording around the value may change.
        EXPECT_TRUE(reading.Problem.contains(QLatin1String(c.problem)))
            << c.text << ": " << reading.Problem.toStdString();
    }
}
