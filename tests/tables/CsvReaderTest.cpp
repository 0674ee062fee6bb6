// CSV as spreadsheets and scripts write it: the delimiter each locale uses, quoted fields
// that hold delimiters, quotes and line ends, and the line every row starts on.
#include "TableTestSupport.h"

#include <gtest/gtest.h>

using namespace orvanta;
using namespace orvanta::tabletest;

namespace {

// Reads small CSV files through import::ReadTable and checks the names, values, row places and
// error messages it returns, using the helpers in TableTestSupport.h. When no Delimiter is given,
// it is taken from the header row alone: a tab header keeps "M 31, And" whole although that row
// holds a comma, and quotes hide the comma in "Name, common". With '|' given, the comma in "M31,
// And" also stays in its field, a one-column file needs no delimiter, and each case holds exactly
// one data row.
TEST(CsvReader, FindsTheDelimiterInTheHeaderRowOrTakesTheOneGiven) {
    struct Case {
        const char* Text;
        std::optional<QChar> Delimiter;
        QStringList Names, Row;
    };
    const Case cases[] = {
        {"Name,RA,Dec\nM31,10.68,41.27\n", {}, {"Name", "RA", "Dec"}, {"M31", "10.68", "41.27"}},
        // Where the decimal sign is a comma, spreadsheets separate fields with semicolons.
        {"Name;RA;Dec\nM31;10,68;41,27\n", {}, {"Name", "RA", "Dec"}, {"M31", "10,68", "41,27"}},
        {"Name\tRA\tDec\nM 31, And\t10.68\t41.27\n",
         {},
         {"Name", "RA", "Dec"},
         {"M 31, And", "10.68", "41.27"}},
        // Delimiters inside quotes do not count.
        {"\"Name, common\";RA\nM31;10,68\n", {}, {"Name, common", "RA"}, {"M31", "10,68"}},
        {"Name|RA\nM31, And|10.68\n", QChar('|'), {"Name", "RA"}, {"M31, And", "10.68"}},
        {"Name\nM31\n", {}, {"Name"}, {"M31"}},
    };
    Files files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TableReadOptions options;
        options.Delimiter = c.Delimiter;
        const Table table = import::ReadTable(files.Write("t.csv", c.Text), options);
        EXPECT_EQ(Names(table), c.Names);
        EXPECT_EQ(Values(table), std::vector<QStringList>{c.Row});
    }
}

TEST(CsvReader, QuotedFieldsKeepWhatTheyHoldAndRowsKeepTheLineTheyStartOn) {
    Files files;
    const Table table = import::ReadTable(files.Write(
        "quoted.csv", "\xEF\xBB\xBF Name , Note\r\n"   // 1: a byte-order mark, padded names
                      "\r\n"                           // 2: blank
                      "M31,\"two\r\nlines\"\r\n"       // 3-4: a line end inside quotes
                      "M33 ,  \"say \"\"hi\"\"\" \r\n" // 5: doubled quotes, spaces around
                      "   \r\n"                        // 6: blank but for spaces
                      "M81,\r\n"                       // 7: an empty last field
                      "\",\",\"\""));                  // 8: no line end at the end
    // The byte-order mark is dropped and the spaces around both names are trimmed.
    EXPECT_EQ(Names(table), (QStringList{"Name", "Note"}));
    // Unquoted values lose their padding ("M33 " gives "M33"), a quoted value keeps its CRLF as
    // written, and a doubled quote inside one stands for a single quote.
    EXPECT_EQ(Values(table),
              (std::vector<QStringList>{
                  {"M31", "two\r\nlines"}, {"M33", "say \"hi\""}, {"M81", ""}, {",", ""}}));
    EXPECT_EQ(Places(table), (std::vector<std::int64_t>{3, 5, 7, 8}));
}

TEST(CsvReader, EveryKindOfLineEndCountsLines) {
    Files files;
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(QByteArray(end).toHex().constData());
        const QByteArray text =
            QByteArray("a,b") + end + "1,\"x" + end + "y\"" + end + end + "2,z" + end;
        const Table table = import::ReadTable(files.Write("ends.csv", text));
        EXPECT_EQ(Values(table),
                  (std::vector<QStringList>{{"1", QString("x") + end + "y"}, {"2", "z"}}));
        EXPECT_EQ(Places(table), (std::vector<std::int64_t>{2, 5}));
    }
}

TEST(CsvReader, BrokenFilesAreRefusedNamingTheLine) {
    struct Case {
        QByteArray Text;
        const char* Error;
    };
    const Case cases[] = {
        {"Name,RA\nM31,10.68\nM33\n", " line 3: 1 field where the header row has 2 names"},
        {"Name,RA\nM31,10.68,41.27\n", " line 2: 3 fields where the header row has 2 names"},
        {"Name,RA\nM31,10.68\n\"M33,23.46\nM81,148.9\n", " line 3: a quoted field does not end"},
        {"Name,RA\n\"M31\" And,10.68\n", " line 2: text after the closing quote of a field"},
        {"Name\nM31\nCaf\xE9\n",
         " line 3: the text is not UTF-8 (byte 0xe9); save the file as UTF-8"},
        {"Name\nM31\nM\xC0\xAF\n",
         " line 3: the text is not UTF-8 (byte 0xc0); save the file as UTF-8"},
        {"\xFF\xFEN\0a\0m\0e\0\n\0", ": the file is saved as UTF-16 text; save it as UTF-8"},
        {" \r\n\r\n  \n", ": the file has no header row, only blank lines"},
    };
    Files files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.constData());
        const QString path = files.Write("broken.csv", c.Text);
        TableReadOptions csv;
        csv.Format = import::TableFormat::Csv;
        EXPECT_EQ(ReadError(path, csv), Named(path, c.Error));
    }
}

TEST(CsvReader, ANulByteIsRefusedWhereverItStands) {
    Files files;
    TableReadOptions csv;
    csv.Format = import::TableFormat::Csv;
    QByteArray text = "Name\n" + QByteArray(70000, 'x') + "\n";
    text += QByteArray("M3\0", 3) + "1\n";
    const QString path = files.Write("nul.csv", text);
    EXPECT_EQ(ReadError(path), Named(path, " line 3: a NUL byte; this is not a text table"));
}

TEST(CsvReader, AQuoteCannotBeTheDelimiter) {
    Files files;
    TableReadOptions options;
    options.Delimiter = QChar('"');
    const QString path = files.Write("t.csv", "a,b\n");
    EXPECT_EQ(
        ReadError(path, options),
        Named(path, ": '\"' cannot separate fields; give one ASCII character other than a quote"));
}

} // namespace
