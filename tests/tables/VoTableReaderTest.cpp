// VOTables as archives and services write them: every datatype in each serialisation, the
// frame of the COOSYS the columns refer to, and streams that are broken or cut short.
#include "TableTestSupport.h"
#include "VoTableFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvanta;
using namespace orvanta::tabletest;

namespace {

// Builds a self-closing FIELD element and adds arraysize only when one is given. For example,
// Field("bits", "bit", "3") describes a bit column named bits with arraysize 3, followed by a
// newline.
QByteArray Field(const char* name, const char* datatype, const char* arraysize = nullptr) {
    QByteArray field = QByteArray("<FIELD name=\"") + name + "\" datatype=\"" + datatype + "\"";
    if (arraysize)
        field += QByteArray(" arraysize=\"") + arraysize + "\"";
    return field + "/>\n";
}

// Thirteen columns, in the same order that AllTypesRows and AllTypesStream keep. Only the short
// declares a null value, 7, so a stored 7 reads as empty. The counts column's arraysize 2x* means
// pairs of ints with a variable number of them.
const QByteArray AllTypes =
    Field("flag", "boolean") + Field("bits", "bit", "3") + Field("ubyte", "unsignedByte") +
    "<FIELD name=\"short\" datatype=\"short\"><VALUES null=\"7\"/></FIELD>\n" +
    Field("long", "long") + Field("float", "float") + Field("double", "double") +
    Field("vector", "double", "2") + Field("complex", "floatComplex") + Field("code", "char", "6") +
    Field("name", "char", "*") + Field("uname", "unicodeChar", "*") + Field("counts", "int", "2x*");

// What each row reads as, whatever the serialisation. The second row is the nulls each
// datatype can have: none for bits, integers by the null value, NaN for floating point.
const std::vector<QStringList> AllTypesRows = {
    {"T", "1 0 1", "255", "-32768", "9007199254740993", "0.1", "0.30000000000000004", "1.5 -2.5",
     "1 -0.5", "NGC", "M 31", "\u03A9\u03BC\u03AD\u03B3\u03B1 \u2713", "1 2 3 4"},
    {"", "0 0 0", "0", "", "-1", "", "", "NaN 2", "", "", "", "", ""},
};

// Writes both rows of AllTypesRows as a BINARY or BINARY2 stream. BINARY2 puts two flag bytes for
// the 13 fields in front of each row, and the first row's flags are all clear.
QByteArray AllTypesStream(bool binary2) {
    Stream s;
    if (binary2)
        s.Flags(std::vector<bool>(13, false));
    // The bits byte 0b1010'0000 reads as 1 0 1, because the first bit comes from the highest.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the long comes back unchanged
    // only if it is read as an integer.
    s.Byte('T').Byte(0b1010'0000).Byte(255).Put<qint16>(-32768).Put<qint64>(9007199254740993);
    // The double column holds 0.1 + 0.2, which must read back as 0.30000000000000004. The complex
    // column's float pair 1 and -0.5 reads as 1 -0.5.
    s.Put(0.1f).Put(0.1 + 0.2).Put(1.5).Put(-2.5).Put(1.0f).Put(-0.5f);
    // The fixed char(6) is padded with NULs, and they do not appear in the value. The variable
    // name is written with a leading space that the expected M 31 does not have.
    s.Chars("NGC", 6).Chars(" M 31").Unicode(AllTypesRows[0][11]);
    // The count for 2x* is the number of elements, 4, not the number of pairs.
    s.Put<qint32>(4).Put<qint32>(1).Put<qint32>(2).Put<qint32>(3).Put<qint32>(4);
    // The nulls: BINARY2 flags them as well, and still carries their bytes.
    if (binary2)
        s.Flags({true, false, false, true, false, true, true, false, true, true, true, true, true});
    // In this row, the boolean ?, the short's null value 7 and the NaN floats all read as empty.
    // The bits, the byte 0 and the long -1 have no null of their own, so they keep their values.
    s.Byte('?').Byte(0).Byte(0).Put<qint16>(7).Put<qint64>(-1).Put(float(NAN)).Put(double(NAN));
    // Inside the double vector, a NaN element stays NaN beside 2. The complex reads as empty
    // because one of its parts is NaN. Each empty string is written with length zero.
    s.Put(double(NAN)).Put(2.0).Put(float(NAN)).Put(0.0f).Chars("", 6).Chars("").Unicode("");
    s.Put<qint32>(0);
    return s.Bytes;
}

// TABLEDATA, BINARY and BINARY2 must agree value for value, nulls included, because all three are
// compared with the same AllTypesRows.
TEST(VoTableReader, EveryDatatypeReadsTheSameInEachSerialisation) {
    std::vector<QStringList> tableData = AllTypesRows;
    tableData[1][5] = "NaN"; // TABLEDATA writes the float's null as NaN
    tableData[1][3] = "7";   // and the short's as its null value
    const QByteArray documents[] = {
        VoTableDocument({}, AllTypes, TableData(tableData)),
        VoTableDocument({}, AllTypes, BinaryData(AllTypesStream(false), false)),
        VoTableDocument({}, AllTypes, BinaryData(AllTypesStream(true), true)),
    };
    Files files;
    for (const QByteArray& document : documents) {
        // The last 200 bytes hold the end of the DATA, which is what tells the three documents
        // apart in a failure message.
        SCOPED_TRACE(document.right(200).constData());
        EXPECT_EQ(Values(import::ReadTable(files.Write("types.vot", document))), AllTypesRows);
    }
}

// The frame comes from the COOSYS named by the column's ref. A single COOSYS is used even without
// a ref. Two COOSYS with no ref give no frame, and so do an ecliptic system or no COOSYS at all.
TEST(VoTableReader, TheFrameIsTheOneTheColumnsReferTo) {
    struct Case {
        QByteArray Head;
        const char* Ref;
        const char* Frame;
    };
    const Case cases[] = {
        {"<COOSYS ID=\"c\" system=\"ICRS\" epoch=\"J2015.5\"/>", "c", "Icrs epoch J2015.5"},
        {"<COOSYS ID=\"a\" system=\"eq_FK5\" equinox=\"J2000\"/>"
         "<COOSYS ID=\"b\" system=\"eq_FK4\" equinox=\"B1950\"/>",
         "b", "Fk4 B1950"},
        // Two frames and no column says which: none is guessed.
        {"<COOSYS ID=\"a\" system=\"eq_FK5\" equinox=\"J2000\"/>"
         "<COOSYS ID=\"b\" system=\"eq_FK4\" equinox=\"B1950\"/>",
         "", "none"},
        {"<COOSYS ID=\"g\" system=\"galactic\"/>", "", "Galactic"},
        {"<COOSYS ID=\"s\" system=\"supergalactic\"/>", "s", "Supergalactic"},
        {"<COOSYS ID=\"e\" system=\"ecl_FK5\" equinox=\"J2000\"/>", "e", "none"},
        {"", "", "none"},
    };
    Files files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Head.constData());
        const QByteArray fields =
            QByteArray("<FIELD name=\"ra\" datatype=\"double\" ref=\"") + c.Ref + "\"/>\n";
        // Each document has one double column and one row, so only the head and the ref change
        // between cases.
        const QString path =
            files.Write("frame.vot", VoTableDocument(c.Head + "\n", fields, TableData({{"10.5"}})));
        EXPECT_EQ(FrameText(import::ReadTable(path)), QLatin1String(c.Frame));
    }
}

// Each case must be refused with the file's path followed by where it broke. Stream contents give
// a row number, XML and DATA problems give a line, and a FIELD or the root element gives neither.
TEST(VoTableReader, BrokenFilesAndStreamsAreRefusedSayingWhere) {
    const QByteArray two = Field("name", "char", "*") + Field("ra", "double");
    // Each row is a 4-byte count, three characters and an 8-byte double, 15 bytes in all, so the
    // three rows take 45 bytes. Chopping 3 leaves 42, and row 3, which starts at byte 30, ends 3
    // bytes short.
    const QByteArray threeRows =
        Stream().Chars("M31").Put(10.68).Chars("M33").Put(23.46).Chars("M81").Put(148.9).Bytes;
    struct Case {
        const char* What;
        QByteArray Document;
        const char* Error;
    };
    const Case cases[] = {
        {"a row cut short", VoTableDocument({}, two, BinaryData(threeRows.chopped(3), false)),
         " row 3: the binary stream ends inside this row"},
        {"BINARY2 flags cut short",
         VoTableDocument({}, two,
                         BinaryData(Stream().Flags({false, false}).Chars("M31").Bytes, true)),
         " row 1: the binary stream ends inside this row"},
        {"a negative length",
         VoTableDocument({}, two, BinaryData(Stream().Put<qint32>(-5).Bytes, false)),
         " row 1: an array of -5 elements; the stream is damaged"},
        {"not base64",
         VoTableDocument({}, two, "<BINARY><STREAM encoding=\"base64\">AAAA*AAA</STREAM></BINARY>"),
         " line 8: the binary stream is not valid base64"},
        {"base64 cut",
         VoTableDocument({}, two, "<BINARY><STREAM encoding=\"base64\">AAAAA</STREAM></BINARY>"),
         " line 8: the binary stream is not valid base64"},
        {"another file",
         VoTableDocument({}, two, "<BINARY><STREAM href=\"http://example.org/rows\"/></BINARY>"),
         " line 8: the rows are in another file (href), which is not read"},
        {"a gzip stream",
         VoTableDocument({}, two, "<BINARY><STREAM encoding=\"gzip\">AAAA</STREAM></BINARY>"),
         " line 8: the stream's encoding \"gzip\" is not read; base64 is"},
        {"a type with no binary form",
         VoTableDocument({}, Field("n", "decimal"), BinaryData("AAAA", false)),
         ": FIELD \"n\": the datatype \"decimal\" cannot be read from a binary stream"},
        {"an arraysize", VoTableDocument({}, Field("n", "int", "2xq"), BinaryData("AAAA", false)),
         ": FIELD \"n\": the arraysize \"2xq\" is not understood"},
        {"a short row", VoTableDocument({}, two, TableData({{"M31", "10.68"}, {"M33"}})),
         " line 10: a row of 1 cell where the table has 2 columns"},
        {"a long row", VoTableDocument({}, two, TableData({{"M31", "10.68", "41.27"}})),
         " line 9: a row with more cells than the table's 2 columns"},
        {"not a VOTable", "<?xml version=\"1.0\"?>\n<html><body/></html>\n",
         ": this XML file is not a VOTable (no VOTABLE element)"},
        {"tags that do not match", VoTableDocument({}, two, "<TABLEDATA><TR><TD>1</TR>"),
         " line 8: the XML is broken: Opening and ending tag mismatch."},
        {"a FITS file inside", VoTableDocument({}, two, "<FITS><STREAM href=\"x.fits\"/></FITS>"),
         " line 8: the rows are a FITS file inside the VOTable, which is not read; save the table "
         "as TABLEDATA or BINARY"},
    };
    Files files;
    // Every case is read with the VOTable format set in the options, including the HTML document.
    TableReadOptions voTable;
    voTable.Format = import::TableFormat::VoTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString path = files.Write("broken.vot", c.Document);
        // Named builds the expected message from the file's path and the case's text.
        EXPECT_EQ(ReadError(path, voTable), Named(path, c.Error));
    }
}

} // namespace
