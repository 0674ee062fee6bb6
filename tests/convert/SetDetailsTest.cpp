// What a set made with care says beyond positions and colours: each row's label policy,
// type and identifiers, the records' own sky system, and the header's lines for people,
// notes, map, switches and sizes.
#include "ImportError.h"
#include "SetFileWriter.h"
#include "TableConversion.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

Table Sample() {
    return MakeTable(
        {Column("name"), Column("ra_j2000_deg"), Column("dec_j2000_deg"), Column("dist_kpc"),
         Column("legend"), Column("label"), Column("type"), Column("ids")},
        {{"Milky Way (centre)", "266.416837", "-29.00781", "8.2", "Milky Way (centre, 8.2 kpc)",
          "always", "Our galaxy", "Sgr A*"},
         {"M 31", "10.684708", "41.26875", "778", "Spiral galaxy", "", "Spiral", "M 31, NGC 224"},
         {"M 32", "10.674300", "40.865169", "805", "Elliptical galaxy", "Never", "Elliptical",
          "M 32"}});
}

// Options that touch every header line the test checks. Records are FK5 input written as
// equatorial but shown as galactic. Colours come from the legend column through an explicit map,
// labels follow the label column, and type and identifiers come from their own columns.
ImportOptions Careful() {
    ImportOptions o;
    o.Frame = SkyFrame::Fk5;
    o.RecordSystem = SkySystem::Equatorial;
    o.DisplaySystem = SkySystem::Galactic;
    o.ColourByColumn = QStringLiteral("legend");
    o.ColourMap = {{QStringLiteral("Milky Way (centre, 8.2 kpc)"), GalaxyColour::White},
                   {QStringLiteral("Spiral galaxy"), GalaxyColour::Blue},
                   {QStringLiteral("Elliptical galaxy"), GalaxyColour::Orange}};
    // With counts off, legend texts stay exactly as the map's keys, which the Legend[2] check
    // expects.
    o.LegendCounts = false;
    o.Labels.Rule = LabelRule::Kind::Column;
    o.Labels.Column = QStringLiteral("label");
    o.TypeColumn = QStringLiteral("type");
    o.IdsColumn = QStringLiteral("ids");
    // Only one About line is given; the header still has room for four, and the rest are written
    // empty.
    o.About = {QStringLiteral("A careful set")};
    // Two notes are accepted; MistakesAreErrors shows that a third one makes the conversion throw.
    o.Notes = {QStringLiteral("First note"), QStringLiteral("Second note")};
    o.LinesOn = false;
    o.LabelsOn = false;
    // Asking for the viewer's camera and grid raise writes the word Default on both lines instead
    // of fitted numbers.
    o.ViewerCamera = true;
    o.ViewerGridRaise = true;
    // A negative size must come back unchanged through SphereStep.Shown().
    o.SphereSize = -3;
    return o;
}

} // namespace

TEST(SetDetails, CarefulSetReadsBackAsAsked) {
    const ImportedSet imported = ConvertTable(Sample(), Careful());
    const QByteArray text = SetFileText(imported.Contents);
    // Records in B1950 equatorial while the scene shows galactic coordinates.
    EXPECT_TRUE(text.contains("Sky system of records        Equatorial\r\n"));
    EXPECT_TRUE(text.contains("Sky system shown             Galactic\r\n"));
    // The one About line plus three empty ones come before the Title line.
    EXPECT_TRUE(text.startsWith("A careful set\r\n\r\n\r\n\r\nTitle"));
    EXPECT_TRUE(text.contains("Note                         Second note\r\n"));
    EXPECT_TRUE(text.contains("White                        Milky Way (centre, 8.2 kpc)\r\n"));
    EXPECT_TRUE(text.contains("Type                         Spiral\r\n"));
    EXPECT_TRUE(text.contains("Identifiers                  M 31, NGC 224\r\n"));
    EXPECT_TRUE(text.contains("Camera distance (-120..-10)  Default\r\n"));
    EXPECT_TRUE(text.contains("Grid raise (-50..50)         Default\r\n"));

    const auto set = ReadBack(text);
    ASSERT_EQ(set->GalaxyCount, 3);
    EXPECT_EQ(set->InputSystem, SkySystem::Equatorial);
    EXPECT_EQ(set->DisplaySystem, SkySystem::Galactic);
    EXPECT_EQ(set->LabelPolicy[0], ShowPolicy::Always);
    EXPECT_EQ(set->LabelPolicy[1], ShowPolicy::FollowToggle); // an empty cell follows
    EXPECT_EQ(set->LabelPolicy[2], ShowPolicy::Never);        // letter case aside
    EXPECT_EQ(set->Colour[0], GalaxyColour::White);
    EXPECT_FALSE(set->LinesOn);
    EXPECT_FALSE(set->LabelsOn);
    // The sphere size of -3 survives the round trip through the file.
    EXPECT_EQ(set->SphereStep.Shown(), -3);
    ASSERT_EQ(set->LegendCount, 3);
    EXPECT_EQ(set->Legend[2].Text, "Elliptical galaxy"); // no count, in the map's order
    // FK5 J2000 to FK4 B1950 lands within 1" of a plain precession of the same position
    // (0.666702 h, 40.994865 deg; the two differ by the FK4 E-terms).
    EXPECT_NEAR(set->Longitude[1], 0.666702, 1.0 / 3600 / 15 / 0.755);
    EXPECT_NEAR(set->Latitude[1], 40.994865, 1.0 / 3600);
}

// Each bad option or cell must raise ImportError rather than produce a set.
TEST(SetDetails, MistakesAreErrors) {
    const Table table = Sample();
    ImportOptions badWord = Careful();
    Table withBadWord = table;
    withBadWord.Rows[1].Values[5] = QStringLiteral("sometimes");
    try {
        ConvertTable(withBadWord, badWord);
        ADD_FAILURE() << "a label policy that is no policy was taken";
    } catch (const ImportError& error) {
        EXPECT_EQ(error.message(),
                  "table.csv line 3, column label: 'sometimes' is not always, follow or never.");
    }
    ImportOptions missing = Careful();
    // No column with this name exists, so the conversion has nothing to read identifiers from.
    missing.IdsColumn = QStringLiteral("aliases");
    EXPECT_THROW(ConvertTable(table, missing), ImportError);
    ImportOptions tooManyNotes = Careful();
    // A third note is one more than the header takes.
    tooManyNotes.Notes.push_back(QStringLiteral("third"));
    EXPECT_THROW(ConvertTable(table, tooManyNotes), ImportError);
}
