// Distances in the set's units: from the column's unit, its name or --unit, from a
// redshift by the Hubble law, from a distance modulus; and a display unit that reads well.
#include "ImportError.h"
#include "TableConversion.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

// Each value gets its own row, with RA stepping 10, 50, 90 and so on, and DE fixed at 20.
Table WithDistances(const TableColumn& distance, const QStringList& values) {
    std::vector<QStringList> rows;
    double ra = 10;
    for (const QString& value : values) {
        rows.push_back({QString::number(ra), "20", value});
        ra += 40;
    }
    return MakeTable({Column("RA"), Column("DE"), distance}, rows);
}

// An empty std::function is skipped, so the default call converts with default options.
ImportedSet Convert(const Table& table, const std::function<void(ImportOptions&)>& set = {}) {
    ImportOptions options;
    if (set)
        set(options);
    return ConvertTable(table, options);
}

// Returns the message of the ImportError thrown by Convert, or "(no error)".
QString ErrorOf(const Table& table, const std::function<void(ImportOptions&)>& set = {}) {
    try {
        Convert(table, set);
    } catch (const ImportError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

// The unit comes from the column's unit field ("Mlyr" gives Mly) or from its name ("Dist (Mpc)",
// "dist_mpc"). --unit overrides both.
TEST(Distances, UnitFromColumnNameOrOption) {
    struct Case {
        TableColumn column;
        std::optional<DistanceUnit> option;
        DistanceUnit expected;
    };
    const Case cases[] = {
        {Column("Dist", "kpc"), std::nullopt, DistanceUnit::Kpc},
        {Column("Dist", "Mlyr"), std::nullopt, DistanceUnit::Mly},
        {Column("Dist (Mpc)"), std::nullopt, DistanceUnit::Mpc},
        {Column("dist_mpc"), std::nullopt, DistanceUnit::Mpc},
        {Column("Dist", "kpc"), DistanceUnit::Pc, DistanceUnit::Pc},
    };
    for (const Case& c : cases) {
        const ImportedSet set = Convert(WithDistances(c.column, {"778", "16.4"}),
                                        [&](ImportOptions& o) { o.Unit = c.option; });
        EXPECT_EQ(set.Contents.InputUnit, c.expected) << c.column.Name.toStdString();
        // The value 778 is stored as given, in the input unit, with no conversion.
        EXPECT_EQ(set.Contents.Records[0].Distance, 778);
    }
    // A column with no unit in its field or its name, and no --unit, is an error.
    EXPECT_TRUE(ErrorOf(WithDistances(Column("Dist"), {"1"})).contains("does not say the unit"));
    const QString km = ErrorOf(WithDistances(Column("Dist", "km"), {"1"}));
    // km is a real unit but not one a set file holds, so the message suggests --unit.
    EXPECT_TRUE(km.contains("'km', which a set file cannot hold")) << km.toStdString();
    EXPECT_TRUE(km.contains("--unit")) << km.toStdString();
    // "mpc" as a unit is a milliparsec, which no set file holds.
    EXPECT_TRUE(ErrorOf(WithDistances(Column("Dist", "mpc"), {"1"})).contains("cannot hold"));
}

// A redshift becomes a distance in Mpc as c * z / H0, with c = 299792.458 km/s and H0 = 70 by
// default. For example z = 0.01 gives 42.83 Mpc, and z = 0 gives 0.
TEST(Distances, FromRedshiftAndModulus) {
    const ImportedSet hubble = Convert(WithDistances(Column("z"), {"0.01", "0.2", "0.5", "0"}));
    EXPECT_EQ(hubble.Contents.InputUnit, DistanceUnit::Mpc);
    EXPECT_NEAR(hubble.Contents.Records[0].Distance, 299792.458 * 0.01 / 70, 1e-9);
    EXPECT_EQ(hubble.Contents.Records[3].Distance, 0);
    // 0.2 and 0.5 exceed 0.1, so the first warning counts 2 and names the largest. The table also
    // has no name column.
    ASSERT_EQ(hubble.Summary.Warnings.size(), 2); // z above 0.1; no name column
    EXPECT_TRUE(
        hubble.Summary.Warnings[0].startsWith("2 galaxies have a redshift above 0.1 (up to 0.5)"))
        << hubble.Summary.Warnings[0].toStdString();

    const ImportedSet h100 = Convert(WithDistances(Column("z"), {"0.01"}),
                                     [](ImportOptions& o) { o.HubbleConstant = 100; });
    // With H0 = 100, 299792.458 * 0.01 / 100 gives 29.9792458 Mpc.
    EXPECT_NEAR(h100.Contents.Records[0].Distance, 29.9792458, 1e-9);

    // A negative redshift is a bad row and is left out, so one galaxy remains.
    const ImportedSet blueshift = Convert(WithDistances(Column("z"), {"-0.001", "0.003"}));
    EXPECT_EQ(blueshift.Summary.Galaxies, 1);
    EXPECT_TRUE(blueshift.Summary.BadRowReport[0].contains("'-0.001' is a blueshift"));

    // A modulus m - M gives 10^((m - M) / 5 + 1) pc. So 25 gives 10^6 pc = 1 Mpc, 30 gives 10 Mpc,
    // and 24.47 gives about 0.783 Mpc.
    const ImportedSet modulus = Convert(WithDistances(Column("m-M"), {"25", "30", "24.47"}));
    EXPECT_EQ(modulus.Contents.InputUnit, DistanceUnit::Mpc);
    EXPECT_NEAR(modulus.Contents.Records[0].Distance, 1, 1e-12);
    EXPECT_NEAR(modulus.Contents.Records[1].Distance, 10, 1e-11);
    EXPECT_NEAR(modulus.Contents.Records[2].Distance, 0.783, 0.001); // M31
}

// The display unit is chosen from the spread of distances. For example 0.05 to 0.2 Mpc shows in
// kpc, 5e6 to 2e7 pc in Mpc, 300 to 9000 kly in Mly, and 1000 to 3000 Mpc in Gpc.
TEST(Distances, DisplayUnitGivesShortNumbers) {
    struct Case {
        TableColumn column;
        QStringList distances;
        DistanceUnit expected;
    };
    const Case cases[] = {
        {Column("Dist", "Mpc"), {"0.05", "0.2", "0.15"}, DistanceUnit::Kpc},
        {Column("Dist", "Mpc"), {"5", "20", "15"}, DistanceUnit::Mpc},
        {Column("Dist", "pc"), {"5e6", "2e7", "1.5e7"}, DistanceUnit::Mpc},
        {Column("Dist", "kly"), {"300", "9000", "8000"}, DistanceUnit::Mly},
        {Column("Dist", "Mpc"), {"2000", "3000", "1000"}, DistanceUnit::Gpc},
    };
    for (const Case& c : cases) {
        const ImportedSet set = Convert(WithDistances(c.column, c.distances));
        EXPECT_EQ(set.Contents.DisplayUnit, c.expected) << c.distances.join(' ').toStdString();
    }
    // --display-unit overrides the automatic choice.
    const ImportedSet chosen = Convert(WithDistances(Column("Dist", "Mpc"), {"5", "20"}),
                                       [](ImportOptions& o) { o.DisplayUnit = DistanceUnit::Mly; });
    EXPECT_EQ(chosen.Contents.DisplayUnit, DistanceUnit::Mly);
}
