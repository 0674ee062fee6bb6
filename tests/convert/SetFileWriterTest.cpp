// The set writer's layout, read back with the viewer's reader: every header value, the
// legend and the records, and table text that would break the layout made safe.
#include "SetFileWriter.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

// Every field not set here keeps SetRecord's default, such as colour and policies.
SetRecord Record(const QString& name, double lon, double lat, double distance) {
    SetRecord r;
    r.Name = name;
    r.Longitude = lon;
    r.Latitude = lat;
    r.Distance = distance;
    return r;
}

} // namespace

TEST(SetFileWriter, EveryValueReadsBackAsWritten) {
    SetFileContents s;
    // One About line holds a line break, and the next three are empty.
    s.About = {"made\nby a test", "", "", ""};
    // The tab reads back as a space, and the trailing space is dropped.
    s.Title = "Nearby\tgalaxies ";
    s.InputUnit = DistanceUnit::Kpc;
    s.InputSystem = SkySystem::Galactic;
    s.DisplaySystem = SkySystem::Supergalactic;
    s.DisplayUnit = DistanceUnit::Mly;
    s.DefaultColour = GalaxyColour::Salmon;
    s.SphereStep = SizeStep(3);
    s.LineStep = SizeStep(16);
    s.LabelStep = SizeStep(0);
    s.LinesOn = false;
    s.LabelsOn = false;
    s.SecondGridOn = true;
    s.CameraZ = -85.5;
    s.GridRaise = 22;
    // The Default colour in a legend row must read back as Default.
    s.Legend = {{GalaxyColour::Red, "E (2)"}, {GalaxyColour::Default, "Other: 3 more values (7)"}};
    // These records cover the layout's edge cases. They include a leading star, a longitude that
    // rounds to 360, an empty name, a CRLF inside a name, a 400-character name, and tiny and huge
    // distances.
    s.Records = {Record("M 31", 121.17, -21.57, 778), Record("* alf Cen", 359.9999999999, 90, 0),
                 Record("", 0, -90, 1e-3), Record("two\r\nlines", 180, 0.5, 123456789012.5),
                 Record(QString(400, QLatin1Char('x')), 1, 2, 100000)};
    s.Records[0].Colour = GalaxyColour::Red;
    s.Records[0].LabelPolicy = ShowPolicy::Always;
    s.Records[0].LinePolicy = ShowPolicy::Never;
    // The break in a note must not shift the lines that follow it.
    s.Records[1].Note = "a note\nwith a break";

    const QByteArray text = SetFileText(s);
    // No UTF-8 byte order mark is written.
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
    // Every LF is part of a CRLF, so the counts agree.
    EXPECT_EQ(text.count("\r\n"), text.count('\n'));
    const auto set = ReadBack(text);
    EXPECT_EQ(set->TitleText, "Nearby galaxies");
    EXPECT_EQ(set->InputUnit, DistanceUnit::Kpc);
    EXPECT_EQ(set->InputSystem, SkySystem::Galactic);
    EXPECT_EQ(set->DisplaySystem, SkySystem::Supergalactic);
    EXPECT_EQ(set->DisplayUnit, DistanceUnit::Mly);
    EXPECT_EQ(set->DefaultColour, GalaxyColour::Salmon);
    EXPECT_EQ(set->SphereStep, SizeStep(3));
    EXPECT_EQ(set->LineStep, SizeStep(16));
    EXPECT_EQ(set->LabelStep, SizeStep(0));
    EXPECT_FALSE(set->LinesOn);
    EXPECT_FALSE(set->LabelsOn);
    EXPECT_TRUE(set->SecondGridOn);
    EXPECT_EQ(set->CameraZ, -85.5);
    EXPECT_EQ(set->GridRaise, 22);
    EXPECT_FALSE(set->Map.MapPresent);
    ASSERT_EQ(set->LegendCount, 2);
    EXPECT_EQ(set->Legend[1].Colour, GalaxyColour::Default);
    EXPECT_EQ(set->Legend[1].Text, "Other: 3 more values (7)");

    ASSERT_EQ(set->GalaxyCount, 5);
    EXPECT_EQ(set->Name[0], "M 31");
    EXPECT_EQ(set->Colour[0], GalaxyColour::Red);
    EXPECT_EQ(set->LabelPolicy[0], ShowPolicy::Always);
    EXPECT_EQ(set->LinePolicy[0], ShowPolicy::Never);
    EXPECT_EQ(set->LinePolicy[1], ShowPolicy::FollowToggle);
    EXPECT_EQ(set->Colour[1], GalaxyColour::Default);
    EXPECT_NEAR(set->Longitude[0], 121.17, 1e-12);
    EXPECT_NEAR(set->Latitude[0], -21.57, 1e-12);
    EXPECT_EQ(set->Distance[0], 778);
    EXPECT_EQ(set->Name[1], "alf Cen"); // a leading "*" would mean "no name"
    // Written with its decimals, 359.9999999999 becomes 360, and the reader takes that as 0.
    EXPECT_EQ(set->Longitude[1], 0);    // rounds to a full circle
    EXPECT_EQ(set->Name[2], " ");       // no name, as the layout writes it
    EXPECT_EQ(set->Latitude[2], -90);
    EXPECT_EQ(set->Distance[2], 1e-3);
    EXPECT_EQ(set->Name[3], "two  lines"); // a line break would shift every later line
    EXPECT_EQ(set->Distance[3], 123456789012.5);
    // The 400-character name is cut to 300 characters.
    EXPECT_EQ(set->Name[4], QString(300, QLatin1Char('x')));
    EXPECT_EQ(set->Distance[4], 100000);
    // Large and small distances are written in plain decimals.
    EXPECT_TRUE(text.contains("Distance (kpc)               100000\r\n")) << "not 1e+05";
    EXPECT_TRUE(text.contains("Distance (kpc)               0.001\r\n"));
    EXPECT_EQ(WrittenName(" ** "), "*");
}

TEST(SetFileWriter, EquatorialRecordsInHoursWithoutLegend) {
    SetFileContents s;
    // RA 23.99999999999 h written with ten decimals is 24, which comes out as 0.0000000000.
    // Declination -1e-13 written with nine decimals comes out as 0.000000000 with no minus sign.
    s.Records = {Record("a", 23.99999999999, -0.0000000000001, 5), Record("b", 12.5, 45, 5)};
    const QByteArray text = SetFileText(s);
    EXPECT_TRUE(text.contains("Right ascension (h, B1950)   0.0000000000\r\n"));
    EXPECT_TRUE(text.contains("Declination (deg, B1950)     0.000000000\r\n"));
    // An empty legend is written as the line "No legend" before the dashes.
    EXPECT_TRUE(text.contains("\r\nNo legend\r\n-----\r\n"));
    const auto set = ReadBack(text);
    EXPECT_EQ(set->LegendCount, 0);
    EXPECT_EQ(set->Longitude[1], 12.5);
    // These contents set no camera distance or grid raise, and the reader gives -70 and 15.
    EXPECT_EQ(set->CameraZ, -70);
    EXPECT_EQ(set->GridRaise, 15);
}
