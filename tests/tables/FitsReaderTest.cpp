// FITS tables as CFITSIO writes them: every kind of column, scaled and unsigned integers,
// nulls, ASCII tables, the frame keywords, and files CFITSIO cannot or should not read.
#include "FitsFixture.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvanta;
using namespace orvanta::tabletest;

namespace {

// Writes FITS files with FitsWriter, each an empty primary HDU followed by one table or image, and
// checks what import::ReadTable makes of them through the TableTestSupport helpers. Each test
// closes the writer and asserts a zero CFITSIO status before it reads. This first test puts one
// column of each binary-table kind into a three-row table and expects every value back as text.
TEST(FitsReader, EveryKindOfColumnReadsAsText) {
    Files files;
    const QString path = files.Path("kinds.fits");
    FitsWriter fits(path);
    // TFORM codes: L logical, U unsigned 16-bit, K 64-bit, 3E three floats a row, 3X three bits, I
    // 16-bit, B byte, 10A ten characters; TNULL7 makes 255 the byte column's null, so row 2 reads
    // empty there.
    fits.Table(
            BINARY_TBL, 3, {"flag", "unsigned", "big", "vector", "bits", "scaled", "byte", "name"},
            {"L", "U", "K", "3E", "3X", "I", "B", "10A"}, {"", "", "", "km/s", "", "mag", "", ""})
        .Key("TNULL7", 255LL)
        .Numbers<char>(1, TLOGICAL, {1, 0, 0})
        .Null(1, 3)
        .Numbers<unsigned short>(2, TUSHORT, {65535, 0, 1})
        .Numbers<long long>(3, TLONGLONG, {9007199254740993, -1, 0})
        .Numbers<float>(4, TFLOAT, {0.1f, 0.2f, 0.3f, 1, 2, 3, NAN, 5, 6})
        .Bits(5, 1, {1, 0, 1})
        .Bits(5, 2, {0, 0, 0})
        .Bits(5, 3, {1, 1, 1})
        .Numbers<short>(6, TSHORT, {3, -4, 0})
        .Key("TSCAL6", 0.5)
        .Numbers<unsigned char>(7, TBYTE, {1, 255, 2})
        .Strings(8, {"NGC 224   ", "", "M 33"});
    // CFITSIO calls do nothing once the status is nonzero, so a zero here means every step of the
    // fixture worked.
    ASSERT_EQ(fits.Close(), 0);
    const Table table = import::ReadTable(path);
    EXPECT_EQ(Units(table), (QStringList{"", "", "", "km/s", "", "mag", "", ""}));
    // The null logical reads empty. 2^53 + 1 keeps its last digit, which a double would lose.
    // Floats read as 0.1, not as their longer double expansion. Vector and bit cells join with
    // spaces. TSCAL6, added after the raw 3, -4 and 0, scales them to 1.5, -2 and 0. String
    // padding is trimmed.
    EXPECT_EQ(Values(table),
              (std::vector<QStringList>{
                  {"T", "65535", "9007199254740993", "0.1 0.2 0.3", "1 0 1", "1.5", "1", "NGC 224"},
                  {"F", "0", "-1", "1 2 3", "0 0 0", "-2", "", ""},
                  {"", "1", "0", "NaN 5 6", "1 1 1", "0", "2", "M 33"}}));
}

TEST(FitsReader, ReadsAnAsciiTableToo) {
    Files files;
    const QString path = files.Path("ascii.fits");
    FitsWriter fits(path);
    fits.Table(ASCII_TBL, 2, {"Name", "RA", "PGC"}, {"A10", "F11.7", "I6"}, {"", "deg", ""})
        .Strings(1, {"M31", "M33"})
        .Numbers<double>(2, TDOUBLE, {10.6847083, 23.4620417})
        .Numbers<int>(3, TINT, {2557, 5818});
    ASSERT_EQ(fits.Close(), 0);
    const Table table = import::ReadTable(path);
    EXPECT_EQ(Names(table), (QStringList{"Name", "RA", "PGC"}));
    // F11.7 holds seven decimals, so each RA reads back exactly as written.
    EXPECT_EQ(Values(table), (std::vector<QStringList>{{"M31", "10.6847083", "2557"},
                                                       {"M33", "23.4620417", "5818"}}));
}

TEST(FitsReader, TheFrameComesFromRadesysAndEquinox) {
    struct Case {
        const char* What;
        std::function<void(FitsWriter&)> Keys;
        bool InPrimary;
        const char* Frame;
    };
    // RADECSYS counts like RADESYS and alone gives "Fk5" with no equinox; an EQUINOX alone gives
    // FK4 before 1984 and FK5 after; GAPPT gives no frame.
    const Case cases[] = {
        {"ICRS", [](FitsWriter& f) { f.Key("RADESYS", "ICRS"); }, false, "Icrs"},
        {"FK5", [](FitsWriter& f) { f.Key("RADESYS", "FK5").Key("EQUINOX", 2000.0); }, false,
         "Fk5 J2000"},
        {"FK4", [](FitsWriter& f) { f.Key("RADESYS", "FK4").Key("EQUINOX", 1950.0); }, false,
         "Fk4 B1950"},
        {"an equinox alone, before 1984", [](FitsWriter& f) { f.Key("EQUINOX", 1950.0); }, false,
         "Fk4 B1950"},
        {"an equinox alone, after", [](FitsWriter& f) { f.Key("EQUINOX", 2000.0); }, false,
         "Fk5 J2000"},
        {"the older keyword", [](FitsWriter& f) { f.Key("RADECSYS", "FK5"); }, false, "Fk5"},
        {"in the primary header", [](FitsWriter& f) { f.Key("RADESYS", "ICRS"); }, true, "Icrs"},
        {"apparent places", [](FitsWriter& f) { f.Key("RADESYS", "GAPPT"); }, false, "none"},
        {"none", [](FitsWriter&) {}, false, "none"},
    };
    Files files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString path = files.Path("frame.fits");
        FitsWriter fits(path);
        // Until Table runs, the current HDU is the empty primary, so keys land in the primary
        // header; afterwards they land in the table's.
        if (c.InPrimary)
            c.Keys(fits);
        fits.Table(BINARY_TBL, 1, {"RA"}, {"D"}, {"deg"}).Numbers<double>(1, TDOUBLE, {10.5});
        if (!c.InPrimary)
            c.Keys(fits);
        ASSERT_EQ(fits.Close(), 0);
        EXPECT_EQ(FrameText(import::ReadTable(path)), QLatin1String(c.Frame));
    }
}

// Opened by name, CFITSIO would take "[2]" for "the second extension" and read another
// table than the one in the file, or fail.
TEST(FitsReader, BracketsInTheFileNameAreJustPartOfTheName) {
    Files files;
    FitsWriter fits(files.Path("plain.fits"));
    fits.Table(BINARY_TBL, 1, {"Name"}, {"8A"}, {""}).Strings(1, {"M31"});
    ASSERT_EQ(fits.Close(), 0);
    const QString path = files.Path("galaxies[2].fits");
    // The file is written under a plain name and then copied, so the bracketed file holds the same
    // bytes.
    ASSERT_TRUE(QFile::copy(files.Path("plain.fits"), path));
    EXPECT_EQ(Values(import::ReadTable(path)), (std::vector<QStringList>{{"M31"}}));
}

TEST(FitsReader, FilesWithoutAReadableTableAreRefused) {
    Files files;
    const QString images = files.Path("images.fits");
    {
        FitsWriter fits(images);
        fits.Image(4);
        ASSERT_EQ(fits.Close(), 0);
    }
    EXPECT_EQ(ReadError(images), Named(images, ": the FITS file holds no table, only images"));

    const QString varying = files.Path("varying.fits");
    {
        FitsWriter fits(varying);
        // PD() declares variable-length arrays of doubles, and the reader refuses that column by
        // name.
        fits.Table(BINARY_TBL, 1, {"Name", "spectrum"}, {"8A", "PD()"}, {"", ""});
        ASSERT_EQ(fits.Close(), 0);
    }
    EXPECT_EQ(
        ReadError(varying),
        Named(varying, ": column \"spectrum\" holds arrays of varying length, which are not read"));

    // Cut inside the table's header, or inside its rows, which CFITSIO would read as zeros.
    QFile whole(varying);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The empty primary HDU is one 2880-byte header block, so 3880 bytes stop 1000 bytes into the
    // table's header.
    const QString header = files.Write("header.fits", whole.read(2880 + 1000));
    EXPECT_EQ(
        ReadError(header),
        Named(header, ": the FITS file ends inside a header before any table; it may be cut off"));
    const QString rows = files.Path("rows.fits");
    {
        FitsWriter fits(rows);
        fits.Table(BINARY_TBL, 1000, {"RA"}, {"D"}, {"deg"})
            .Numbers<double>(1, TDOUBLE, std::vector<double>(1000, 10.5));
        ASSERT_EQ(fits.Close(), 0);
    }
    QFile full(rows);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    // Two 2880-byte headers plus 1000 doubles of 8 bytes end the table at 13760; cutting at 5760 +
    // 4000 = 9760 leaves half its rows.
    const QString cut = files.Write("cut.fits", full.read(2 * 2880 + 4000));
    EXPECT_EQ(
        ReadError(cut),
        Named(cut, ": the FITS file is cut off: its table needs 13760 bytes, the file has 9760"));

    // What CFITSIO itself refuses comes with its own words.
    const QString broken = files.Write("broken.fits", "SIMPLE  = nonsense" + QByteArray(3000, ' '));
    // The rest of the message is CFITSIO's own text, so only its start is compared.
    EXPECT_TRUE(ReadError(broken).startsWith(Named(broken, ": CFITSIO: ")))
        << ReadError(broken).toStdString();
}

} // namespace
