// A set holds 5800 galaxies: larger tables keep the nearest, the brightest or the first.
// Labels: the nearest or brightest shown always, the rest follow the switch.
#include "ImportError.h"
#include "LabelChoice.h"
#include "TableConversion.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

// Row i lies at distance count - i (the nearest come last) with magnitude (i * 7) % count.
Table Rows(int count, bool magnitudes) {
    // Each row has RA i % 360, DE i % 90, distance count - i and name G<i>, so a record's name
    // gives back its row index.
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QStringList row = {QString::number(i % 360), QString::number(i % 90),
                           QString::number(count - i), QStringLiteral("G%1").arg(i)};
        // Because 7 shares no factor with 6000 or 30, the magnitudes (i * 7) % count take each
        // value from 0 to count - 1 exactly once.
        if (magnitudes)
            row << QString::number((i * 7) % count);
        rows.push_back(row);
    }
    std::vector<TableColumn> columns = {Column("RA"), Column("DE"), Column("Dist", "Mpc"),
                                        Column("Name")};
    if (magnitudes)
        columns.push_back(Column("Vmag"));
    return MakeTable(columns, rows);
}

// Runs one conversion with only the keep rule and label rule set. The default LabelRule {} stands
// for no --labels option.
ImportedSet Convert(const Table& table, KeepRule keep = KeepRule::Nearest, LabelRule labels = {}) {
    ImportOptions options;
    options.Keep = keep;
    options.Labels = labels;
    return ConvertTable(table, options);
}

// Counts records whose label is pinned on. Each comparison adds 1 if true and 0 if false.
int Always(const ImportedSet& set) {
    int count = 0;
    for (const SetRecord& r : set.Contents.Records)
        count += r.LabelPolicy == ShowPolicy::Always;
    return count;
}

} // namespace

// There are 6000 rows against MaxGalaxies, so 6000 - 5800 = 200 are left out. Under Nearest the
// kept rows are i = 200 to 5999 (distances 5800 down to 1). They stay in table order, not in
// distance order.
TEST(Capacity, LargerTablesKeepTheChosenRowsInTableOrder) {
    const Table table = Rows(6000, true);
    const ImportedSet nearest = Convert(table);
    ASSERT_EQ(nearest.Contents.Records.size(), size_t(MaxGalaxies));
    EXPECT_EQ(nearest.Summary.LeftOut, 200);
    EXPECT_EQ(nearest.Contents.Records.front().Name, "G200"); // distance 5800
    EXPECT_EQ(nearest.Contents.Records.back().Name, "G5999"); // distance 1, in table order

    // First keeps rows 0 to 5799.
    const ImportedSet first = Convert(table, KeepRule::First);
    EXPECT_EQ(first.Contents.Records.back().Name, "G5799");

    const ImportedSet brightest = Convert(table, KeepRule::Brightest);
    ASSERT_EQ(brightest.Contents.Records.size(), size_t(MaxGalaxies));
    // Magnitudes cover 0 to 5999 once each, so keeping the 5800 brightest means exactly the
    // records with magnitude below 5800.
    for (const SetRecord& r : brightest.Contents.Records) {
        const int i = r.Name.mid(1).toInt();
        ASSERT_LT((i * 7) % 6000, 5800) << r.Name.toStdString();
    }
    // Brightest needs a magnitude column, and the error points the user to --mag. FAIL() is
    // reached only if nothing is thrown.
    try {
        Convert(Rows(10, false), KeepRule::Brightest);
        FAIL() << "--keep brightest without magnitudes";
    } catch (const ImportError& error) {
        EXPECT_TRUE(error.message().contains("--mag COLUMN")) << error.message().toStdString();
    }
}

// With the default rule, 15 rows get no pinned labels and the switch starts on. With 30 rows, 20
// labels are pinned and the switch starts off.
TEST(Labels, NearestOrBrightestShownAlways) {
    using Kind = LabelRule::Kind;
    const ImportedSet small = Convert(Rows(15, false));
    EXPECT_EQ(Always(small), 0);
    EXPECT_TRUE(small.Contents.LabelsOn);

    const ImportedSet large = Convert(Rows(30, false));
    EXPECT_EQ(Always(large), 20);
    EXPECT_FALSE(large.Contents.LabelsOn);
    // Record 29 is G29 at distance 1, the nearest. Record 0 is G0 at distance 30, the farthest, so
    // its label follows the switch.
    EXPECT_EQ(large.Contents.Records[29].LabelPolicy, ShowPolicy::Always); // the nearest
    EXPECT_EQ(large.Contents.Records[0].LabelPolicy, ShowPolicy::FollowToggle);

    // With magnitudes the pinned labels go to the brightest, which here are magnitudes 0 to 19.
    // G29 has 29 * 7 % 30 = 23, so it is not pinned.
    const ImportedSet bright = Convert(Rows(30, true));
    EXPECT_EQ(bright.Contents.Records[0].LabelPolicy, ShowPolicy::Always);        // magnitude 0
    EXPECT_EQ(bright.Contents.Records[29].LabelPolicy, ShowPolicy::FollowToggle); // 203 % 30 = 23

    EXPECT_EQ(Always(Convert(Rows(30, false), KeepRule::Nearest, {Kind::Nearest, 3, {}})), 3);
    EXPECT_EQ(Always(Convert(Rows(30, true), KeepRule::Nearest, {Kind::Brightest, 2, {}})), 2);
    // All pins nothing but starts the switch on. None pins nothing and starts it off.
    const ImportedSet all = Convert(Rows(30, false), KeepRule::Nearest, {Kind::All, 0, {}});
    EXPECT_EQ(Always(all), 0);
    EXPECT_TRUE(all.Contents.LabelsOn);
    const ImportedSet none = Convert(Rows(5, false), KeepRule::Nearest, {Kind::None, 0, {}});
    EXPECT_EQ(Always(none), 0);
    EXPECT_FALSE(none.Contents.LabelsOn);
    // Brightest labels without a magnitude column throw, just as the Brightest keep rule does.
    EXPECT_THROW(Convert(Rows(5, false), KeepRule::Nearest, {Kind::Brightest, 2, {}}), ImportError);
}

// The rule word is read in any letter case. A count must follow the colon as a whole number of 0
// or more. A bare word, an empty, negative or non-numeric count, and an unknown word all give an
// empty result.
TEST(Labels, RulesAsTyped) {
    EXPECT_EQ(LabelRuleFromOption("all")->Rule, LabelRule::Kind::All);
    EXPECT_EQ(LabelRuleFromOption("None")->Rule, LabelRule::Kind::None);
    EXPECT_EQ(LabelRuleFromOption("nearest:12")->Count, 12);
    EXPECT_EQ(LabelRuleFromOption("brightest:0")->Rule, LabelRule::Kind::Brightest);
    for (const char* bad : {"nearest", "nearest:", "nearest:-1", "brightest:x", "some"})
        EXPECT_FALSE(LabelRuleFromOption(bad)) << bad;
}
