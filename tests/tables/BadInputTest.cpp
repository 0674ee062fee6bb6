// Files that are no table or too much of one, in every format: each is refused with its
// own message naming the file, and the place where there is one.
#include "FitsFixture.h"
#include "TableTestSupport.h"
#include "VoTableFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace orvanta;
using namespace orvanta::tabletest;
using import::TableFormat;

namespace {

// VOTable FIELD declarations for the name, ra and dec columns that ThreeRows fills.
const QByteArray ThreeFields = "<FIELD name=\"name\" datatype=\"char\" arraysize=\"*\"/>\n"
                               "<FIELD name=\"ra\" datatype=\"double\"/>\n"
                               "<FIELD name=\"dec\" datatype=\"double\"/>\n";
// The values every format must read back, as strings.
const std::vector<QStringList> ThreeRows = {
    {"M31", "10.68", "41.27"}, {"M33", "23.46", "30.66"}, {"M81", "148.89", "69.07"}};

// BINARY2 row bytes: each row is the name's characters and then ra and dec as doubles parsed from
// ThreeRows.
QByteArray ThreeRowStream() {
    Stream stream;
    for (const QStringList& row : ThreeRows)
        stream.Chars(row[0].toUtf8()).Put(row[1].toDouble()).Put(row[2].toDouble());
    return stream.Bytes;
}

// The same three rows as a FITS binary table with 4-character names and double columns in degrees;
// Close is called before the path is handed out.
QString WriteFits(const Files& files) {
    const QString path = files.Path("three.fits");
    FitsWriter fits(path);
    fits.Table(BINARY_TBL, 3, {"name", "ra", "dec"}, {"4A", "D", "D"}, {"", "deg", "deg"})
        .Strings(1, {"M31", "M33", "M81"})
        .Numbers<double>(2, TDOUBLE, {10.68, 23.46, 148.89})
        .Numbers<double>(3, TDOUBLE, {41.27, 30.66, 69.07});
    fits.Close();
    return path;
}

// The same three rows of three columns in every format.
std::vector<std::pair<const char*, QString>> ThreeByThree(const Files& files) {
    // The order CSV, VizieR, TABLEDATA, BINARY2, FITS must match rowErrors in the next test.
    return {
        {"CSV", files.Write("three.csv", "name,ra,dec\nM31,10.68,41.27\nM33,23.46,30.66\n"
                                         "M81,148.89,69.07\n")},
        {"VizieR", files.Write("three.tsv", "#Coosys\tJ2000:\teq_FK5 J2000\nname\tra\tdec\n"
                                            " \tdeg\tdeg\n---\t---\t---\nM31\t10.68\t41.27\n"
                                            "M33\t23.46\t30.66\nM81\t148.89\t69.07\n")},
        {"TABLEDATA",
         files.Write("three.vot", VoTableDocument({}, ThreeFields, TableData(ThreeRows)))},
        {"BINARY2",
         files.Write("three-b.vot",
                     VoTableDocument({}, ThreeFields, BinaryData(ThreeRowStream(), false)))},
        {"FITS", WriteFits(files)},
    };
}

TEST(BadInput, TablesOverTheLimitsAreRefusedBeforeTheyAreRead) {
    Files files;
    const char* rowErrors[] = {" line 4", " line 7", " line 12", " row 3", " row 3"};
    const auto tables = ThreeByThree(files);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto& [format, path] = tables[i];
        SCOPED_TRACE(format);
        // Without limits each file reads back as ThreeRows, so the errors below come from the
        // limits alone.
        ASSERT_EQ(Values(import::ReadTable(path)), ThreeRows);
        TableReadOptions rows;
        rows.MaxRows = 2;
        EXPECT_EQ(ReadError(path, rows),
                  Named(path, rowErrors[i] +
                                  QStringLiteral(
                                      ": the table has more than 2 rows, the most that are read")));
        TableReadOptions columns;
        columns.MaxColumns = 2;
        EXPECT_EQ(ReadError(path, columns),
                  Named(path, ": the table has 3 columns, more than the 2 that are read"));
        TableReadOptions bytes;
        bytes.MaxBytes = 50;
        EXPECT_EQ(
            ReadError(path, bytes),
            Named(path, QStringLiteral(": the file has %1 bytes, more than the 50 that are read")
                            .arg(QFileInfo(path).size())));
    }
}

TEST(BadInput, FilesThatAreNoTableAreRefusedWithTheirOwnMessage) {
    Files files;
    const QByteArray document = VoTableDocument({}, ThreeFields, TableData(ThreeRows));
    // The cut falls one character into "M33", inside the table data; the expected line is the
    // newlines kept plus one, the line the file ends on.
    const qsizetype cut = document.indexOf("M33") + 1;
    struct Case {
        const char* What;
        QString Path;
        std::optional<TableFormat> Format;
        QString Error;
    };
    const Case cases[] = {
        {"empty", files.Write("empty.csv", ""), {}, ": the file is empty"},
        {"empty, read as FITS", files.Write("empty.fits", ""), TableFormat::Fits,
         ": the file is empty"},
        {"a VOTable cut off",
         files.Write("cut.vot", document.left(cut)),
         {},
         QStringLiteral(" line %1: the file ends inside the VOTable; it may be cut off")
             .arg(document.left(cut).count('\n') + 1)},
        {"a VOTable without a TABLE",
         files.Write("error.vot", "<?xml version=\"1.0\"?>\n<VOTABLE version=\"1.4\"><RESOURCE>"
                                  "<INFO name=\"QUERY_STATUS\" value=\"ERROR\">timeout</INFO>"
                                  "</RESOURCE></VOTABLE>\n"),
         {},
         ": the VOTable holds no TABLE"},
        {"XML of another kind",
         files.Write("page.xml", "<?xml version=\"1.0\"?>\n<html/>\n"),
         {},
         ": an XML file without a VOTABLE element"},
        {"a picture",
         files.Write("picture.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)),
         {},
         ": this is not a table file (CSV, TSV, VOTable or FITS)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TableReadOptions options;
        options.Format = c.Format;
        EXPECT_EQ(ReadError(c.Path, options), Named(c.Path, c.Error));
    }
}

TEST(BadInput, OnlyRegularFilesAreOpened) {
    Files files;
    const QString fifo = files.Path("table.csv");
    // A named pipe is not a regular file, so each forced format must refuse it with the same
    // message; a missing path gives a message starting with the same prefix.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = files.Path("missing.csv");
    for (const TableFormat format : {TableFormat::Csv, TableFormat::VoTable, TableFormat::Fits}) {
        TableReadOptions options;
        options.Format = format;
        EXPECT_EQ(ReadError(fifo, options),
                  "Cannot open file \"" + DisplayPath(fifo) + "\". It is not a regular file.");
        EXPECT_TRUE(
            ReadError(missing, options).startsWith("Cannot open file \"" + DisplayPath(missing)));
    }
    // Without a forced format, the reader still refuses the pipe before trying to detect its
    // format.
    EXPECT_EQ(ReadError(fifo),
              "Cannot open file \"" + DisplayPath(fifo) + "\". It is not a regular file.");
}

} // namespace
