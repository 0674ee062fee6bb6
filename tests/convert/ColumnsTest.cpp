// Which columns hold what, and in which frame the positions are: by UCD, by usual name,
// by option; and the messages when a needed column is not there.
#include "ColumnFinder.h"
#include "ImportError.h"
#include "InputFrame.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

// The table has no rows, so each case depends only on the column names, units and UCDs.
Table Columns(std::vector<TableColumn> columns) {
    return MakeTable(std::move(columns), {});
}

// Runs the callable and returns the ImportError message it throws, or "(no error)".
QString ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ImportError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

// The cases are table-driven. Each one tweaks the options, runs FindColumns and checks a predicate
// on the ColumnChoice, whose fields are zero-based column indices. The name in "what" is printed
// for a failing case.
TEST(Columns, FoundByUcdNameOrOption) {
    struct Case {
        const char* what;
        std::vector<TableColumn> columns;
        std::function<void(ImportOptions&)> options;
        std::function<bool(const ColumnChoice&)> holds;
    };
    // No option is set, so only UCDs and usual names decide.
    const auto none = [](ImportOptions&) {};
    // Together these cases show the order of choice. A UCD marked meta.main, matched in any letter
    // case, beats usual names and other UCDs. Galactic columns are used only without an equatorial
    // pair. A distance comes before a modulus, and a modulus before a redshift, unless --redshift
    // is given. A distance modulus UCD is not taken as the magnitude. Under a single --colour no
    // column is used for colouring.
    const Case cases[] = {
        {"the UCD marked main wins over names and over other UCDs",
         {Column("RA"), Column("ra_obs", "", "pos.eq.ra"),
          Column("alpha", "", "POS.EQ.RA;meta.main"), Column("DE"),
          Column("delta", "", "pos.eq.dec;meta.main"), Column("Dist")},
         none,
         [](auto& c) { return c.Longitude == 2 && c.Latitude == 4; }},
        {"VizieR names, any letter case",
         {Column("_raj2000"), Column("_DEJ2000"), Column("distance")},
         none,
         [](auto& c) { return c.Longitude == 0 && c.Latitude == 1 && c.Distance == 2; }},
        {"names with a unit of degrees",
         {Column("ra_j2000_deg"), Column("Dec (deg)"), Column("dist_kpc")},
         none,
         [](auto& c) { return c.Longitude == 0 && c.Latitude == 1 && c.Distance == 2; }},
        {"galactic columns when there is no equatorial pair",
         {Column("GLON"), Column("GLAT"), Column("D")},
         none,
         [](auto& c) { return c.Positions == PositionKind::Galactic && c.Longitude == 0; }},
        {"supergalactic by UCD",
         {Column("a", "", "pos.supergalactic.lon"), Column("b", "", "pos.supergalactic.lat"),
          Column("Dist")},
         none,
         [](auto& c) { return c.Positions == PositionKind::Supergalactic && c.Latitude == 1; }},
        {"options override the conventions",
         {Column("RA"), Column("DE"), Column("x"), Column("y"), Column("Dist"), Column("far")},
         [](ImportOptions& o) { o.RaColumn = "x", o.DecColumn = "Y", o.DistanceColumn = "far"; },
         [](auto& c) { return c.Longitude == 2 && c.Latitude == 3 && c.Distance == 5; }},
        {"--lon and --lat with --frame supergalactic",
         {Column("RA"), Column("DE"), Column("sgx"), Column("sgy"), Column("Dist")},
         [](ImportOptions& o) {
             // The comma operator chains the three assignments in one statement. With --frame
             // supergalactic, the --lon/--lat columns are read as supergalactic positions.
             o.LonColumn = "sgx", o.LatColumn = "sgy",
             o.Frame = orvanta::import::SkyFrame::Supergalactic;
         },
         [](auto& c) { return c.Positions == PositionKind::Supergalactic && c.Longitude == 2; }},
        {"a distance before a modulus before a redshift",
         {Column("RA"), Column("DE"), Column("z"), Column("m-M"), Column("Dist")},
         none,
         [](auto& c) { return c.Distances == DistanceKind::Distance && c.Distance == 4; }},
        {"a modulus before a redshift",
         {Column("RA"), Column("DE"), Column("z"), Column("DM")},
         none,
         [](auto& c) { return c.Distances == DistanceKind::Modulus && c.Distance == 3; }},
        {"a redshift by UCD",
         {Column("RA"), Column("DE"), Column("cz", "", "src.redshift")},
         none,
         [](auto& c) { return c.Distances == DistanceKind::Redshift && c.Distance == 2; }},
        {"--redshift picks it over a distance",
         {Column("RA"), Column("DE"), Column("Dist"), Column("z")},
         [](ImportOptions& o) { o.RedshiftColumn = "z"; },
         [](auto& c) { return c.Distances == DistanceKind::Redshift && c.Distance == 3; }},
        {"a distance column named with its unit",
         {Column("RA"), Column("DE"), Column("dist_kpc")},
         none,
         [](auto& c) { return c.Distance == 2; }},
        {"the main identifier, a magnitude but not the distance modulus, the morphology",
         {Column("RA"), Column("DE"), Column("Dist"), Column("seq", "", "meta.id"),
          Column("MAIN_ID", "", "meta.id;meta.main"), Column("DM", "", "phot.mag.distMod"),
          Column("V", "", "phot.mag;em.opt.V"), Column("t", "", "src.morph.type")},
         none,
         [](auto& c) { return c.Name == 4 && c.Magnitude == 6 && c.ColourBy == 7; }},
        {"names by usual name; no morphology under --colour",
         {Column("Name"), Column("RA"), Column("DE"), Column("Dist"), Column("Vmag"),
          Column("MType")},
         [](ImportOptions& o) { o.Colour = orvanta::GalaxyColour::Red; },
         [](auto& c) { return c.Name == 0 && c.Magnitude == 4 && !c.ColourBy; }},
    };
    // Each case starts from fresh default options, so no option carries over to the next case.
    for (const Case& c : cases) {
        ImportOptions options;
        c.options(options);
        EXPECT_TRUE(c.holds(FindColumns(Columns(c.columns), options))) << c.what;
    }
}

TEST(Columns, MissingOrWrongColumnsAreExplained) {
    const Table noDistance = Columns({Column("Name"), Column("RA"), Column("DE"), Column("Vmag")});
    // The table has a name, positions and a magnitude but nothing that counts as a distance. The
    // message names the file, lists its columns and points to the option.
    const QString distance = ErrorOf([&] { FindColumns(noDistance, {}); });
    EXPECT_TRUE(distance.startsWith("No distance column")) << distance.toStdString();
    EXPECT_TRUE(distance.contains("table.csv")) << distance.toStdString();
    EXPECT_TRUE(distance.contains("Its columns: Name, RA, DE, Vmag.")) << distance.toStdString();
    EXPECT_TRUE(distance.contains("--distance COLUMN")) << distance.toStdString();

    const Table noPosition = Columns({Column("Name"), Column("Dist")});
    EXPECT_TRUE(ErrorOf([&] { FindColumns(noPosition, {}); }).contains("--ra COLUMN --dec COLUMN"));
    const Table noDec = Columns({Column("RA"), Column("Dist")});
    // Here RA is found but DE is not, so the error asks only for the declination.
    EXPECT_TRUE(ErrorOf([&] { FindColumns(noDec, {}); }).contains("Pick one with --dec COLUMN."));

    ImportOptions wrongName;
    wrongName.RaColumn = "Alpha";
    // The table also lacks a distance, yet the whole message is about the unknown column "Alpha".
    // A column named by an option is checked before the search for missing columns.
    const QString unknown = ErrorOf([&] { FindColumns(noDistance, wrongName); });
    EXPECT_EQ(unknown,
              "table.csv has no column \"Alpha\" (--ra Alpha). Its columns: Name, RA, DE, Vmag.");

    ImportOptions both;
    both.RaColumn = "RA";
    both.LonColumn = "Name";
    // --ra and --lon both name a longitude, so giving both is rejected.
    EXPECT_TRUE(ErrorOf([&] { FindColumns(noDistance, both); }).contains("not both"));
    ImportOptions twoDistances;
    twoDistances.DistanceColumn = "Vmag";
    twoDistances.RedshiftColumn = "Vmag";
    // --distance and --redshift each pick the distance column, so only one may be given, even when
    // both name the same column.
    EXPECT_TRUE(ErrorOf([&] { FindColumns(noDistance, twoDistances); }).contains("only one of"));
}

// Without an option, a plain "RA" gives ICRS, a J2000 name gives FK5 and a B1950 name gives FK4. A
// frame declared by the file beats a plain name, a name ending in ICRS beats the declared frame,
// and --frame beats the name.
TEST(Columns, FrameFromOptionNameOrFile) {
    struct Case {
        const char* ra;
        std::optional<DeclaredFrame> declared;
        std::optional<SkyFrame> option;
        SkyFrame expected;
    };
    const Case cases[] = {
        {"RA", std::nullopt, std::nullopt, SkyFrame::Icrs},
        {"RAJ2000", std::nullopt, std::nullopt, SkyFrame::Fk5},
        {"_RAB1950", std::nullopt, std::nullopt, SkyFrame::Fk4},
        {"RA_ICRS", DeclaredFrame{SkyFrame::Fk4, "B1950", ""}, std::nullopt, SkyFrame::Icrs},
        {"RA", DeclaredFrame{SkyFrame::Fk4, "B1950", ""}, std::nullopt, SkyFrame::Fk4},
        {"RA", DeclaredFrame{SkyFrame::Fk5, "J2000.0", ""}, std::nullopt, SkyFrame::Fk5},
        {"RAB1950", std::nullopt, SkyFrame::Fk5, SkyFrame::Fk5},
    };
    // FindColumns runs first because ChooseFrame also reads the chosen RA column's name.
    for (const Case& c : cases) {
        Table table = Columns({Column(c.ra), Column("DE"), Column("Dist")});
        table.Frame = c.declared;
        ImportOptions options;
        options.Frame = c.option;
        const ColumnChoice columns = FindColumns(table, options);
        EXPECT_EQ(ChooseFrame(table, columns, c.option).Frame, c.expected) << c.ra;
    }
    Table odd = Columns({Column("RA"), Column("DE"), Column("Dist")});
    // An FK5 frame declared with equinox J1975 is refused, and the error quotes the equinox.
    odd.Frame = DeclaredFrame{SkyFrame::Fk5, "J1975", ""};
    const QString error = ErrorOf([&] { ChooseFrame(odd, FindColumns(odd, {}), std::nullopt); });
    EXPECT_TRUE(error.contains("equinox J1975")) << error.toStdString();
}
