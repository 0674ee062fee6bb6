// Rows with a missing or unreadable value are left out and told by file, line (or row),
// column and value: the first ten, then a count; under --strict the first is an error.
#include "ImportError.h"
#include "TableConversion.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

Table WithRows(const std::vector<QStringList>& rows) {
    return MakeTable({Column("RA"), Column("DE"), Column("Dist", "Mpc")}, rows);
}

// Returns the message of the ImportError that ConvertTable throws, or "(no error)" if the
// conversion finishes. Exceptions of any other type pass through to the test.
QString ErrorOf(const Table& table, bool strict) {
    ImportOptions options;
    options.Strict = strict;
    try {
        ConvertTable(table, options);
    } catch (const ImportError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

// There are 17 rows. Rows 0 to 5 are each bad in a different way, row 6 is good, rows 7 to 15 are
// nine rows with "x" as RA, and row 16 is good. That gives 2 galaxies and 6 + 9 = 15 rows left
// out.
TEST(BadRows, LeftOutWithFileLineColumnAndValue) {
    std::vector<QStringList> rows = {{"10", "20", "abc"}, {"10", "", "3"},       {"400", "20", "3"},
                                     {"10", "20", "-2"},  {"10", "20", "1e300"}, {"10", "20"},
                                     {"11", "21", "4"}};
    for (int i = 0; i < 9; ++i)
        rows.push_back({"x", "1", "1"});
    rows.push_back({"12", "22", "5"});
    ImportOptions options;
    // --unit Gpc replaces the column's Mpc as the unit the values are read in, and this is the
    // case that '1e300' checks.
    options.Unit = DistanceUnit::Gpc;
    const ImportedSet set = ConvertTable(WithRows(rows), options);
    EXPECT_EQ(set.Summary.Galaxies, 2);
    EXPECT_EQ(set.Summary.BadRows, 15);
    const QStringList& report = set.Summary.BadRowReport;
    // The report holds the first ten bad rows: six from the opening rows and four "x" rows. One
    // closing line counts the rest.
    ASSERT_EQ(report.size(), 11);
    EXPECT_EQ(report[0], "table.csv line 2, column Dist: 'abc' is not a number");
    EXPECT_EQ(report[1], "table.csv line 3, column DE: no value");
    EXPECT_EQ(report[2], "table.csv line 4, column RA: '400' is not a right ascension (0 to 24 h, "
                         "0 to 360 degrees)");
    EXPECT_EQ(report[3], "table.csv line 5, column Dist: '-2' is a negative distance");
    EXPECT_EQ(report[4], "table.csv line 6, column Dist: '1e300' is too far to place");
    // The row has only two values, so the missing third column is reported as having no value
    // rather than as a short row.
    EXPECT_EQ(report[5], "table.csv line 7, column Dist: no value"); // a short row
    EXPECT_EQ(report[6], "table.csv line 9, column RA: 'x' is not a number");
    // The count is 15 bad rows minus the 10 reported, which leaves 5.
    EXPECT_EQ(report[10], "... and 5 more rows left out");
    EXPECT_EQ(set.Contents.Records[1].Source, "table.csv line 18");
}

TEST(BadRows, StrictStopsAtTheFirstAndNothingPlaceableIsAnError) {
    const Table table = WithRows({{"10", "20", "1"}, {"10", "20", "1,5"}, {"10", "95", "1"}});
    EXPECT_EQ(ErrorOf(table, true), "table.csv line 3, column Dist: '1,5' is not a number "
                                    "(--strict stops at the first bad row)");
    EXPECT_EQ(ErrorOf(table, false), "(no error)");

    // If places are not lines, the message says "row" and gives only the file name from the path.
    // The second data row is still numbered 3.
    Table binary = WithRows({{"10", "20", "1"}, {"10", "20", "?"}});
    binary.PlacesAreLines = false;
    binary.Path = "/data/cat.fits";
    EXPECT_TRUE(ErrorOf(binary, true).startsWith("cat.fits row 3, column Dist: '?'"));

    // When every row is bad the conversion throws even without --strict. The error lists the bad
    // rows under a heading that counts them.
    const QString none = ErrorOf(WithRows({{"a", "1", "1"}, {"1", "1", ""}}), false);
    EXPECT_TRUE(none.startsWith("None of the 2 rows of table.csv can be placed:\n"
                                "table.csv line 2, column RA: 'a' is not a number\n"))
        << none.toStdString();
    // An empty table is its own error, naming the file.
    EXPECT_EQ(ErrorOf(WithRows({}), false),
              "table.csv holds no rows, so there is no galaxy to import.");
}
