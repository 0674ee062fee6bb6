// VizieR downloads: the "#" notes before the table, the units row, and a second table in
// the same file, which is not the first one's data.
#include "TableTestSupport.h"

#include <gtest/gtest.h>

using namespace orvanta;
using namespace orvanta::tabletest;

namespace {

// Writes VizieR tab-separated downloads and checks the frame, names, units, values, row places and
// errors that import::ReadTable gives for them. SmallTable is a minimal table: a row of names, a
// row of units, a row of dashes, then one data row with a value for each column.
const QByteArray SmallTable = "RAJ2000\tDEJ2000\n"
                              "deg\tdeg\n"
                              "--------\t--------\n"
                              "10.68470\t41.26875\n";

TEST(VizierReader, TheCoosysNotesGiveTheFrameOnlyWhenTheyAgree) {
    struct Case {
        const char* Notes;
        const char* Frame;
    };
    // A frame is set only when the #Coosys notes name the same one: FK5 J2000 at two epochs
    // agrees, FK5 beside FK4 does not, and an ecliptic frame gives none. An #Equinox note alone
    // gives FK4 for B1950.
    const Case cases[] = {
        {"#Coosys\tJ2000:\teq_FK5 J2000\n", "Fk5 J2000"},
        // The query's frame, then the catalogue's own at another epoch: the same frame.
        {"#Coosys\tJ2000:\teq_FK5 J2000\n#Coosys\tJ2000_1991.250:\teq_FK5 J2000\n", "Fk5 J2000"},
        // The positions VizieR computed and the catalogue's own are in different frames.
        {"#Coosys\tJ2000:\teq_FK5 J2000\n#Coosys\tB1975:\teq_FK4 B1975\n", "none"},
        {"#Coosys\tH_1991.250:\tICRS\n", "Icrs"},
        {"#Coosys\tG:\tgalactic\n", "Galactic"},
        {"#Coosys\tE:\tecl_FK5 J2000\n", "none"},
        {"#Equinox\tB1950\n", "Fk4 B1950"},
        {"#INFO\tqueryParameters=3\n", "none"},
    };
    Files files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Notes);
        // Each file is a "#" line, the case's notes, a blank line, then SmallTable.
        const QString path = files.Write("v.tsv", QByteArray("#\n") + c.Notes + "\n" + SmallTable);
        EXPECT_EQ(FrameText(import::ReadTable(path)), QLatin1String(c.Frame));
    }
}

TEST(VizierReader, ReadsTheFirstTableWithItsUnitsAndStopsAtTheNext) {
    Files files;
    const QString path = files.Write("two.tsv", "#Coosys\tJ2000:\teq_FK5 J2000\n"
                                                "_RAJ2000\t_DEJ2000\tName\n"
                                                "\"h:m:s\"\t\"d:m:s\"\t \n"
                                                "----------\t---------\t-----\n"
                                                "00 42 44.3\t+41 16 09\tM31  \n"
                                                "\n"
                                                "01 33 50.9\t+30 39 37\tM33  \n"
                                                "\n"
                                                "#RESOURCE=yCat_2\n"
                                                "#Table\tsecond:\n"
                                                "Other\tColumns\n"
                                                " \t \n"
                                                "-----\t-----\n"
                                                "x\ty\n");
    const Table table = import::ReadTable(path);
    EXPECT_EQ(table.Format, import::TableFormat::Vizier);
    EXPECT_EQ(Names(table), (QStringList{"_RAJ2000", "_DEJ2000", "Name"}));
    // Units lose their quotes, and a unit of one space reads as none.
    EXPECT_EQ(Units(table), (QStringList{"h:m:s", "d:m:s", ""}));
    EXPECT_EQ(Values(table), (std::vector<QStringList>{{"00 42 44.3", "+41 16 09", "M31"},
                                                       {"01 33 50.9", "+30 39 37", "M33"}}));
    EXPECT_EQ(Places(table), (std::vector<std::int64_t>{5, 7}));
}

TEST(VizierReader, BrokenLayoutsAreRefusedNamingTheLine) {
    struct Case {
        QByteArray Text;
        const char* Error;
    };
    const Case cases[] = {
        {"#Coosys\tJ2000:\teq_FK5 J2000\n#INFO\tonly notes\n",
         ": the file has no row of column names"},
        {"a\tb\n \n----\t----\n1\t2\n",
         " line 2: a row of units, one for each of the 2 columns, should follow the names"},
        {"a\tb\n \t \nx\ty\n----\t----\n",
         " line 3: a row of dashes should follow the names and units"},
        {"a\tb\n \t \n----\t----\n1\t2\n3\n", " line 5: 1 value where the table has 2 columns"},
    };
    Files files;
    TableReadOptions vizier;
    vizier.Format = import::TableFormat::Vizier;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.constData());
        const QString path = files.Write("broken.tsv", c.Text);
        EXPECT_EQ(ReadError(path, vizier), Named(path, c.Error));
    }
}

} // namespace
