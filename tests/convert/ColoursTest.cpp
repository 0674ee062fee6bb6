// Colours by a column with a legend row per value and one "Other" row beyond the
// palette, colours by hand, one colour for all; read back as the viewer reads them.
#include "ColourLegend.h"
#include "ImportError.h"
#include "SetFileWriter.h"
#include "TableConversion.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

Table Typed(const QStringList& types) {
    std::vector<QStringList> rows;
    for (int i = 0; i < types.size(); ++i)
        rows.push_back({QString::number(i * 7 % 360), "10", QString::number(1 + i), types[i]});
    return MakeTable({Column("RA"), Column("DE"), Column("Dist", "Mpc"), Column("MType")}, rows);
}

std::unique_ptr<GalaxySet> ImportAndRead(const Table& table, const ImportOptions& options) {
    return ReadBack(SetFileText(ConvertTable(table, options).Contents));
}

} // namespace

TEST(Colours, EachValueARowAndOtherBeyondThePalette) {
    // "A" three times, "B" twice, then 19 values once: 21 values for 18 colours.
    QStringList types = {"B", "A", "A", "B", "A"};
    for (int i = 0; i < 19; ++i)
        types << QStringLiteral("T%1").arg(i);
    const auto set = ImportAndRead(Typed(types), {});
    ASSERT_EQ(set->LegendCount, PaletteSize);
    EXPECT_EQ(set->Legend[0].Text, "A (3)");
    EXPECT_EQ(set->Legend[1].Text, "B (2)");
    EXPECT_EQ(set->Legend[2].Text, "T0 (1)");
    EXPECT_EQ(set->Legend[17].Text, "Other: 4 more values (4)");
    EXPECT_EQ(set->Legend[17].Colour, GalaxyColour::Gray);
    EXPECT_EQ(set->Colour[1], set->Legend[0].Colour); // an "A"
    EXPECT_EQ(set->Colour[0], set->Legend[1].Colour); // a "B"
    EXPECT_EQ(set->Colour[23], GalaxyColour::Gray);   // T18, among the others
    for (int row = 0; row < 17; ++row)                // every row its own colour
        for (int other = row + 1; other < 18; ++other)
            EXPECT_NE(set->Legend[row].Colour, set->Legend[other].Colour);

    // 18 values fit: no "Other" row.
    const auto fits = ImportAndRead(Typed(types.mid(0, 5) + types.mid(5, 16)), {});
    EXPECT_EQ(fits->LegendCount, 18);
    EXPECT_FALSE(fits->Legend[17].Text.startsWith("Other"));
}

TEST(Colours, ByHandOrOneForAll) {
    ImportOptions byHand;
    byHand.ColourMap = ParseColourMap(" E = orange ,S0=Yellow,Sa=Gray,Sx=Red");
    const auto mapped = ImportAndRead(Typed({"E", "Sc", "S0", "E", "Sa", ""}), byHand);
    ASSERT_EQ(mapped->LegendCount, 4); // Sx has no galaxy: no row
    EXPECT_EQ(mapped->Legend[0].Colour, GalaxyColour::Orange);
    EXPECT_EQ(mapped->Legend[0].Text, "E (2)");
    EXPECT_EQ(mapped->Legend[2].Colour, GalaxyColour::Gray);
    EXPECT_EQ(mapped->Legend[3].Text, "Other: 2 more values (2)");
    EXPECT_EQ(mapped->Legend[3].Colour, GalaxyColour::DarkGray); // Gray is taken by Sa
    EXPECT_EQ(mapped->Colour[1], GalaxyColour::DarkGray);

    ImportOptions one;
    one.Colour = GalaxyColour::Pink;
    const auto pink = ImportAndRead(Typed({"E", "Sc"}), one);
    EXPECT_EQ(pink->LegendCount, 0);
    EXPECT_EQ(pink->DefaultColour, GalaxyColour::Pink);
    EXPECT_EQ(pink->Colour[1], GalaxyColour::Pink);

    ImportOptions byColumnOfNothing;
    byColumnOfNothing.ColourByColumn = "MType";
    const auto empty = ImportAndRead(Typed({"", "E"}), byColumnOfNothing);
    EXPECT_EQ(empty->Legend[0].Text, "(no value) (1)");

    try {
        ParseColourMap("E=Mauve");
        FAIL() << "a colour that does not exist";
    } catch (const ImportError& error) {
        EXPECT_TRUE(error.message().contains("\"E=Mauve\"")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("DarkBlue")) << error.message().toStdString();
    }
}
