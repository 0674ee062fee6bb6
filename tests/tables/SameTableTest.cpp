// One catalogue of three galaxies saved in every format a user may bring - CSV, a VizieR
// download, a VOTable in each of its serialisations, a FITS table - reads to the same
// names and values; units, UCDs and the frame come through where the format holds them.
// The catalogue has what trips readers up: a name holding a comma, a name holding quotes,
// a missing distance and a missing number.
#include "FitsFixture.h"
#include "TableTestSupport.h"
#include "VoTableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace orvanta;
using namespace orvanta::tabletest;
using import::TableFormat;

namespace {

// Builds one three-galaxy catalogue in six forms (CSV, VizieR text, VOTable TABLEDATA, BINARY and
// BINARY2, and a FITS binary table) and checks that import::ReadTable gives each the same column
// names and row values. The Formats table pairs each writer with what its format carries: units,
// UCDs, a frame, and whether row places are line numbers. ColumnNames, ColumnUnits and Galaxies
// are expected results that also feed some of the writers, so changing them changes both sides.
const QStringList ColumnNames = {"Name", "RAJ2000", "DEJ2000", "Dist", "MType", "PGC"};
const QStringList ColumnUnits = {"", "deg", "deg", "Mpc", "", ""};
const QStringList ColumnUcds = {"meta.id;meta.main", "pos.eq.ra;meta.main", "pos.eq.dec;meta.main",
                                "pos.distance",      "src.morph.type",      "meta.id"};

// M87's distance and PGC number are empty; each writer encodes these missing cells in its own way.
const std::vector<QStringList> Galaxies = {
    {"M31, Andromeda", "10.6847083", "41.26875", "0.78", "SA(s)b", "2557"},
    {"NGC 4038 \"Antennae\"", "180.4709", "-18.8678", "22", "SB(s)m pec", "37967"},
    {"M87", "187.7059308", "12.3911233", "", "E+0-1 pec", ""},
};

// Quotes hold the comma in M31's name, doubled quotes stand for the quotes in the Antennae's name,
// and M87's row ends in an empty PGC field.
QByteArray Csv() {
    return "Name,RAJ2000,DEJ2000,Dist,MType,PGC\r\n"
           "\"M31, Andromeda\",10.6847083,41.26875,0.78,SA(s)b,2557\r\n"
           "\"NGC 4038 \"\"Antennae\"\"\",180.4709,-18.8678,22,SB(s)m pec,37967\r\n"
           "M87,187.7059308,12.3911233,,E+0-1 pec,\r\n";
}

QByteArray Vizier() {
    return "#\n#   VizieR Astronomical Server vizier.example.org\n#\n"
           "#Coosys\tJ2000:\teq_FK5 J2000\n"
           "#INFO\tqueryParameters=3\t\n\n"
           "#RESOURCE=yCat_0001\n#Table\tgalaxies:\n"
           "#Column\tName\t(a24)\tGalaxy name\t[ucd=meta.id;meta.main]\n"
           "#Column\tRAJ2000\t(F11.7)\tRight ascension (FK5, Equinox=J2000.0)\t"
           "[ucd=pos.eq.ra;meta.main]\n"
           "#Column\tDEJ2000\t(F11.7)\tDeclination (FK5, Equinox=J2000.0)\t"
           "[ucd=pos.eq.dec;meta.main]\n"
           "#Column\tDist\t(F5.2)\t? Distance\t[ucd=pos.distance]\n"
           "#Column\tMType\t(A10)\tMorphological type\t[ucd=src.morph.type]\n"
           "#Column\tPGC\t(I5)\t? PGC number\t[ucd=meta.id]\n"
           "Name\tRAJ2000\tDEJ2000\tDist\tMType\tPGC\n"
           " \tdeg\tdeg\tMpc\t \t \n"
           "------------------------\t-----------\t-----------\t-----\t----------\t-----\n"
           "M31, Andromeda          \t 10.6847083\t 41.26875  \t 0.78\tSA(s)b    \t 2557\n"
           "NGC 4038 \"Antennae\"     \t180.4709   \t-18.8678   \t22   \tSB(s)m pec\t37967\n"
           "M87                     \t187.7059308\t 12.3911233\t     \tE+0-1 pec \t     \n"
           "\n";
}

// The -1 under VALUES is PGC's null value, which the BINARY stream writes for M87.
QByteArray VoTableFields() {
    return "<FIELD name=\"Name\" ucd=\"meta.id;meta.main\" datatype=\"char\" arraysize=\"*\">\n"
           "  <DESCRIPTION>Galaxy name</DESCRIPTION>\n</FIELD>\n"
           "<FIELD name=\"RAJ2000\" ucd=\"pos.eq.ra;meta.main\" ref=\"J2000\" datatype=\"double\" "
           "unit=\"deg\"/>\n"
           "<FIELD name=\"DEJ2000\" ucd=\"pos.eq.dec;meta.main\" ref=\"J2000\" "
           "datatype=\"double\" unit=\"deg\"/>\n"
           "<FIELD name=\"Dist\" ucd=\"pos.distance\" datatype=\"float\" unit=\"Mpc\"/>\n"
           "<FIELD name=\"MType\" ucd=\"src.morph.type\" datatype=\"char\" arraysize=\"10\"/>\n"
           "<FIELD name=\"PGC\" ucd=\"meta.id\" datatype=\"int\">\n"
           "  <VALUES null=\"-1\"/>\n</FIELD>\n";
}

// The RA and Dec fields refer to this COOSYS through ref="J2000".
QByteArray VoTable(const QByteArray& data) {
    return VoTableDocument("<COOSYS ID=\"J2000\" system=\"eq_FK5\" equinox=\"J2000\"/>\n",
                           VoTableFields(), data);
}

// The rows as a binary stream. BINARY has no null flags: the missing distance is a NaN and
// the missing number the field's null value; BINARY2 flags both.
QByteArray Stream(bool binary2) {
    const double ra[] = {10.6847083, 180.4709, 187.7059308};
    const double dec[] = {41.26875, -18.8678, 12.3911233};
    // A flagged BINARY2 cell still takes its full width, so 0 fills it; BINARY has only NaN to
    // mark the missing distance.
    const float dist[] = {0.78f, 22.0f, binary2 ? 0.0f : NAN};
    const qint32 pgc[] = {2557, 37967, binary2 ? 0 : -1};
    tabletest::Stream stream;
    for (int i = 0; i < 3; ++i) {
        // There is one flag per field, in field order; in the third row (i == 2) the fourth and
        // sixth fields, Dist and PGC, are flagged.
        if (binary2)
            stream.Flags({false, false, false, i == 2, false, i == 2});
        // The name's field has arraysize="*" and takes the bytes as they are, while MType's field
        // is fixed at 10 characters.
        stream.Chars(Galaxies[std::size_t(i)][0].toUtf8())
            .Put(ra[i])
            .Put(dec[i])
            .Put(dist[i])
            .Chars(Galaxies[std::size_t(i)][4].toUtf8(), 10)
            .Put(pgc[i]);
    }
    return stream.Bytes;
}

void WriteFits(const QString& path) {
    FitsWriter fits(path);
    // TNULL6 makes 0 PGC's null, so Null(6, 3) stores it, and Null(4, 3) replaces M87's 0.0
    // distance with NaN. No UCD is written, which is why the FITS entry has HasUcds false.
    fits.Table(BINARY_TBL, 3, ColumnNames, {"24A", "D", "D", "E", "10A", "J"}, ColumnUnits)
        .Key("RADESYS", "FK5")
        .Key("EQUINOX", 2000.0)
        .Key("TNULL6", 0LL)
        .Strings(1, {"M31, Andromeda", "NGC 4038 \"Antennae\"", "M87"})
        .Numbers<double>(2, TDOUBLE, {10.6847083, 180.4709, 187.7059308})
        .Numbers<double>(3, TDOUBLE, {41.26875, -18.8678, 12.3911233})
        .Numbers<float>(4, TFLOAT, {0.78f, 22.0f, 0.0f})
        .Null(4, 3)
        .Strings(5, {"SA(s)b", "SB(s)m pec", "E+0-1 pec"})
        .Numbers<int>(6, TINT, {2557, 37967, 0})
        .Null(6, 3);
    ASSERT_EQ(fits.Close(), 0);
}

// Binary is true for formats without lines: their row places are the row numbers 1, 2 and 3, and
// PlacesAreLines is false.
struct Format {
    const char* Name;
    std::function<QString(const Files&)> Write;
    TableFormat Detected;
    bool HasUnits, HasUcds, Binary;
    const char* Frame;
};

// The tests below index this array, so CSV must stay at 0, VizieR at 1 and TABLEDATA at 2. The
// BINARY file is named .xml and is still expected to read as a VOTable.
const Format Formats[] = {
    {"CSV", [](const Files& f) { return f.Write("galaxies.csv", Csv()); }, TableFormat::Csv, false,
     false, false, "none"},
    {"VizieR", [](const Files& f) { return f.Write("vizier.tsv", Vizier()); }, TableFormat::Vizier,
     true, true, false, "Fk5 J2000"},
    {"TABLEDATA", [](const Files& f) { return f.Write("t.vot", VoTable(TableData(Galaxies))); },
     TableFormat::VoTable, true, true, false, "Fk5 J2000"},
    {"BINARY",
     [](const Files& f) { return f.Write("b.xml", VoTable(BinaryData(Stream(false), false))); },
     TableFormat::VoTable, true, true, true, "Fk5 J2000"},
    {"BINARY2",
     [](const Files& f) { return f.Write("b2.vot", VoTable(BinaryData(Stream(true), true))); },
     TableFormat::VoTable, true, true, true, "Fk5 J2000"},
    {"FITS",
     [](const Files& f) {
         WriteFits(f.Path("galaxies.fits"));
         return f.Path("galaxies.fits");
     },
     TableFormat::Fits, true, false, true, "Fk5 J2000"},
};

TEST(SameTable, EveryFormatReadsToTheSameNamesAndValues) {
    Files files;
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.Name);
        const QString path = format.Write(files);
        const import::Table table = import::ReadTable(path);
        EXPECT_EQ(table.Path, path);
        EXPECT_EQ(table.Format, format.Detected);
        EXPECT_EQ(Names(table), ColumnNames);
        EXPECT_EQ(Values(table), Galaxies);
        EXPECT_EQ(Units(table), format.HasUnits ? ColumnUnits : QStringList(6, QString()));
        EXPECT_EQ(Ucds(table), format.HasUcds ? ColumnUcds : QStringList(6, QString()));
        EXPECT_EQ(FrameText(table), QLatin1String(format.Frame));
        EXPECT_EQ(table.PlacesAreLines, !format.Binary);
        if (format.Binary) {
            EXPECT_EQ(Places(table), (std::vector<std::int64_t>{1, 2, 3}));
        }
    }
}

TEST(SameTable, TextFormatsPlaceRowsOnTheirLines) {
    Files files;
    EXPECT_EQ(Places(import::ReadTable(Formats[0].Write(files))),
              (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(Places(import::ReadTable(Formats[1].Write(files))),
              (std::vector<std::int64_t>{18, 19, 20}));
    // VOTable TABLEDATA: the line of each TR.
    EXPECT_EQ(Places(import::ReadTable(Formats[2].Write(files))),
              (std::vector<std::int64_t>{18, 19, 20}));
}

TEST(SameTable, DescriptionsComeFromTheFormatsThatHaveThem) {
    Files files;
    // The VizieR description keeps the #Column text as written, including its leading "?".
    EXPECT_EQ(import::ReadTable(Formats[1].Write(files)).Columns[3].Description,
              QStringLiteral("? Distance"));
    EXPECT_EQ(import::ReadTable(Formats[2].Write(files)).Columns[0].Description,
              QStringLiteral("Galaxy name"));
}

} // namespace
