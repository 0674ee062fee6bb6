// The command line of orvanta-import: every option to its field, and the mistakes.
#include "ImportCommandLine.h"
#include "ImportError.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

using namespace orvanta;
using namespace orvanta::import;

namespace {

// ParseImportCommandLine reads a full argument list whose first entry is the program name, as argv
// gives it, so the tests supply that entry here.
ImportCommand Parse(const QStringList& arguments) {
    return ParseImportCommandLine(QStringList{"orvanta-import"} + arguments);
}

} // namespace

// Every option is given once, and each field is checked after the parse.
TEST(CommandLine, OptionsToFields) {
    const ImportCommand c = Parse({"asu.tsv",
                                   "-o",
                                   "Near.txt",
                                   "--force",
                                   "--add-to-list",
                                   "--strict",
                                   "--name",
                                   "Galaxy",
                                   "--ra",
                                   "RAh",
                                   "--dec",
                                   "DEd",
                                   "--distance",
                                   "D",
                                   "--mag",
                                   "Btot",
                                   "--color-by",
                                   "TType",
                                   "--frame",
                                   "B1950",
                                   "--unit",
                                   "mpc",
                                   "--h0",
                                   "67.4",
                                   "--labels",
                                   "brightest:5",
                                   "--keep",
                                   "first",
                                   "--title",
                                   " Near ",
                                   "--display-system",
                                   "Galactic",
                                   "--display-unit",
                                   "kly",
                                   "--camera",
                                   "-80",
                                   "--grid-raise",
                                   "-5.5",
                                   "--second-grid",
                                   "--format",
                                   "vizier",
                                   "--delimiter",
                                   "tab"});
    // The one argument not tied to an option becomes the input table.
    EXPECT_EQ(c.Input, "asu.tsv");
    EXPECT_EQ(c.Output.Path, "Near.txt");
    EXPECT_TRUE(c.Output.Force && c.AddToList && c.Options.Strict);
    EXPECT_EQ(c.Options.NameColumn, "Galaxy");
    EXPECT_EQ(c.Options.RaColumn, "RAh");
    EXPECT_EQ(c.Options.DecColumn, "DEd");
    EXPECT_EQ(c.Options.DistanceColumn, "D");
    EXPECT_EQ(c.Options.MagnitudeColumn, "Btot");
    EXPECT_EQ(c.Options.ColourByColumn, "TType");
    // An equinox name is taken as a frame: B1950 gives FK4.
    EXPECT_EQ(c.Options.Frame, SkyFrame::Fk4);
    // As an option value "mpc" is read as Mpc in any case. As a column's unit, the distance tests
    // show "mpc" is a milliparsec and is refused.
    EXPECT_EQ(c.Options.Unit, DistanceUnit::Mpc);
    EXPECT_EQ(c.Options.HubbleConstant, 67.4);
    EXPECT_EQ(c.Options.Labels.Rule, LabelRule::Kind::Brightest);
    EXPECT_EQ(c.Options.Keep, KeepRule::First);
    // The title is trimmed of surrounding spaces.
    EXPECT_EQ(c.Options.Title, "Near");
    EXPECT_EQ(c.Options.DisplaySystem, SkySystem::Galactic);
    EXPECT_EQ(c.Options.DisplayUnit, DistanceUnit::Kly);
    // "-80" and "-5.5" are taken as values because they follow options that need one, not as new
    // options.
    EXPECT_EQ(c.Options.CameraZ, -80);
    EXPECT_EQ(c.Options.GridRaise, -5.5);
    EXPECT_TRUE(c.Options.SecondGrid);
    EXPECT_EQ(c.Read.Format, TableFormat::Vizier);
    // The word "tab" stands for the tab character.
    EXPECT_EQ(c.Read.Delimiter, QLatin1Char('\t'));

    const ImportCommand colours = Parse({"t.csv", "--colour", "red", "--colour-map", "E=Orange"});
    EXPECT_EQ(colours.Options.Colour, GalaxyColour::Red);
    ASSERT_EQ(colours.Options.ColourMap.size(), 1u);
    const ImportCommand plain = Parse({"data/galaxies.csv"});
    // Without -o the output is the input's base name with .txt, placed in the current directory
    // rather than next to the input.
    EXPECT_EQ(plain.Output.Path, QDir::current().filePath("galaxies.txt"));
    EXPECT_FALSE(plain.Output.Force);
    // --help sets Help without a table being given.
    EXPECT_TRUE(Parse({"--help"}).Help);
    EXPECT_TRUE(ImportHelpText().contains("orvanta-import asu.tsv"));
}

TEST(CommandLine, SetDetailsToFields) {
    // This covers the options that only fill in details of the written set.
    const ImportCommand c = Parse({"t.csv",
                                   "--record-system",
                                   "equatorial",
                                   "--lines-switch",
                                   "off",
                                   "--labels-switch",
                                   "ON",
                                   "--map",
                                   " Milky Way map ",
                                   "--about",
                                   "one",
                                   "--about",
                                   "two",
                                   "--note",
                                   "n",
                                   "--type",
                                   "kind",
                                   "--ids",
                                   "other_ids",
                                   "--plain-legend",
                                   "--labels",
                                   "column:Show It",
                                   "--camera",
                                   "default",
                                   "--grid-raise",
                                   "Default",
                                   "--sphere-size",
                                   "-3",
                                   "--line-width",
                                   "8",
                                   "--colour-map",
                                   "\"Milky Way (centre, 8.2 kpc)\"=White,Sa=Blue",
                                   "--colour-map",
                                   "E=Orange"});
    const ImportOptions& o = c.Options;
    EXPECT_EQ(o.RecordSystem, SkySystem::Equatorial);
    // The switch values are read in any letter case: "off" gives false and "ON" gives true.
    EXPECT_EQ(o.LinesOn, false);
    EXPECT_EQ(o.LabelsOn, true);
    EXPECT_EQ(o.Map, "Milky Way map");
    // Repeated --about and --note values are collected in the order given.
    EXPECT_EQ(o.About, (std::vector<QString>{"one", "two"}));
    EXPECT_EQ(o.Notes, (std::vector<QString>{"n"}));
    EXPECT_EQ(o.TypeColumn, "kind");
    EXPECT_EQ(o.IdsColumn, "other_ids");
    // --plain-legend turns the per-value counts in legend rows off.
    EXPECT_FALSE(o.LegendCounts);
    EXPECT_EQ(o.Labels.Rule, LabelRule::Kind::Column);
    // The column name after "column:" keeps its inner space.
    EXPECT_EQ(o.Labels.Column, "Show It");
    // "default" in any case means the viewer's own value. It sets the Viewer flags and leaves
    // CameraZ and GridRaise empty.
    EXPECT_TRUE(o.ViewerCamera && o.ViewerGridRaise);
    EXPECT_FALSE(o.CameraZ || o.GridRaise);
    // -3 lies within the -8 to 8 range that --sphere-size accepts.
    EXPECT_EQ(o.SphereSize, -3);
    EXPECT_EQ(o.LineWidth, 8);
    EXPECT_FALSE(o.LabelSize);
    // A quoted value keeps its comma; several maps add up, in order.
    ASSERT_EQ(o.ColourMap.size(), 3u);
    // The quotes are stripped, and the comma inside them does not split the map entry.
    EXPECT_EQ(o.ColourMap[0].first, "Milky Way (centre, 8.2 kpc)");
    EXPECT_EQ(o.ColourMap[0].second, GalaxyColour::White);
    EXPECT_EQ(o.ColourMap[2].first, "E");

    // With no options, legend counts are on and the other details are left unset.
    const ImportOptions plain = Parse({"t.csv"}).Options;
    EXPECT_TRUE(plain.LegendCounts && !plain.RecordSystem && !plain.LinesOn && !plain.LabelsOn);
}

TEST(CommandLine, MistakesNameTheOption) {
    // Each case pairs some arguments with text the error must contain. Values outside a range,
    // comma decimals, an H0 of 0, an empty column label and too many repeats are all rejected.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "No table given"},
        {{"a.csv", "b.csv"}, "One table at a time"},
        {{"a.csv", "--bogus"}, "bogus"},
        {{"a.csv", "--unit", "parsec"}, "--unit takes"},
        {{"a.csv", "--frame", "fk6"}, "--frame takes"},
        {{"a.csv", "--camera", "-5"}, "--camera takes a number from -120 to -10"},
        {{"a.csv", "--grid-raise", "1,5"}, "--grid-raise takes"},
        {{"a.csv", "--h0", "0"}, "--h0 takes"},
        {{"a.csv", "--labels", "most"}, "--labels takes"},
        {{"a.csv", "--keep", "last"}, "--keep takes"},
        {{"a.csv", "--colour", "mauve"}, "--colour takes one of"},
        {{"a.csv", "--colour-map", "E"}, "--colour-map"},
        {{"a.csv", "--display-system", "ecliptic"}, "--display-system takes"},
        {{"a.csv", "--delimiter", "ab"}, "--delimiter takes"},
        {{"a.csv", "-o"}, "Missing value"},
        {{"a.csv", "--record-system", "ecliptic"}, "--record-system takes"},
        {{"a.csv", "--lines-switch", "maybe"}, "--lines-switch takes on or off"},
        {{"a.csv", "--sphere-size", "9"}, "--sphere-size takes a number from -8 to 8"},
        {{"a.csv", "--label-size", "1.5"}, "--label-size takes a whole number"},
        {{"a.csv", "--labels", "column:"}, "--labels takes"},
        {{"a.csv", "--note", "1", "--note", "2", "--note", "3"}, "--note can be given at most 2"},
        {{"a.csv", "--about", "1", "--about", "2", "--about", "3", "--about", "4", "--about", "5"},
         "--about can be given at most 4"},
    };
    // ADD_FAILURE, unlike FAIL, lets the loop go on, so a case that parses without an error does
    // not hide the cases after it.
    for (const auto& [arguments, expected] : cases) {
        try {
            Parse(arguments);
            ADD_FAILURE() << "no error for " << arguments.join(' ').toStdString();
        } catch (const ImportError& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(expected)))
                << arguments.join(' ').toStdString() << ": " << error.message().toStdString();
        }
    }
}
