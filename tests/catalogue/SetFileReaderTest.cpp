/*
 * Exercises the set-file reader through files written to a temporary directory. Each test builds
 * header, legend and record lines with SetFileBuilder, reads them into the one GalaxySet the
 * fixture holds, and checks either the stored fields or the CatalogueError message. The cases show
 * several rules: lines are taken by position rather than by caption, and values start in column
 * 30. Unknown words mostly fall back to defaults, while bad units, sky systems and coordinates end
 * the read. Further tests cover line endings, byte order marks, UTF-8 and capacity, plus the set
 * list reader and the colour and size-step words.
 */
#include "SetFileReader.h"
#include "CatalogueError.h"
#include "SetFileBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

using namespace orvanta;
using orvanta::fixture::SetFileBuilder;
using orvanta::fixture::ValueLine;

namespace {

class SetFileReaderTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // One set is shared by every Read call within a test, so what one read stores is still there
    // for the next.
    std::unique_ptr<GalaxySet> set = std::make_unique<GalaxySet>();
    QString error;

    // Reads bytes as a set file into `set`; returns false and keeps the message on error.
    bool Read(const QByteArray& bytes) {
        const QString path = fixture::WriteFile(dir, QStringLiteral("set.txt"), bytes);
        // Only the two counts are cleared before each read. Every other field keeps the value from
        // the previous file, which UnknownDisplaySystemKeepsThePreviousOne relies on.
        set->LegendCount = 0;
        set->GalaxyCount = 0;
        try {
            ReadGalaxySet(path, dir.path() + QLatin1Char('/'), *set, NumberFormat{});
            return true;
        } catch (const CatalogueError& e) {
            // error is not cleared on success, so it only means something after a false return.
            error = e.message();
            return false;
        }
    }
    bool Read(const SetFileBuilder& builder) { return Read(builder.Bytes()); }
};

TEST_F(SetFileReaderTest, HeaderValuesAndFallbacks) {
    struct Case {
        int line;
        const char* value;
        std::function<bool(const GalaxySet&)> holds;
    };
    const Case cases[] = {
        {5, "Title with blanks  ", [](auto& s) { return s.TitleText == "Title with blanks  "; }},
        {8, "Galactic", [](auto& s) { return s.DisplaySystem == SkySystem::Galactic; }},
        {8, "Supragalactic", [](auto& s) { return s.DisplaySystem == SkySystem::Supergalactic; }},
        {10, "Red ", [](auto& s) { return s.DefaultColour == GalaxyColour::Blue; }},
        {10, "Default", [](auto& s) { return s.DefaultColour == GalaxyColour::Default; }},
        {11, "3  ", [](auto& s) { return s.SphereStep == SizeStep(11); }},
        {11, "+3", [](auto& s) { return s.SphereStep == SizeStep(8); }},
        {12, "-8", [](auto& s) { return s.LineStep == SizeStep(0); }},
        {13, "8\t", [](auto& s) { return s.LabelStep == SizeStep(16); }},
        {13, "03", [](auto& s) { return s.LabelStep == SizeStep(8); }},
        {14, "False ", [](auto& s) { return !s.LinesOn; }},
        {14, "FALSE", [](auto& s) { return s.LinesOn; }},
        {14, "", [](auto& s) { return s.LinesOn; }},
        {15, "No", [](auto& s) { return !s.LabelsOn; }},
        {16, "Yes", [](auto& s) { return s.SecondGridOn; }},
        {16, "YES", [](auto& s) { return !s.SecondGridOn; }},
        {17, "-5", [](auto& s) { return s.CameraZ == -10; }},
        {17, "-200", [](auto& s) { return s.CameraZ == -120; }},
        {17, "-55.5 ", [](auto& s) { return s.CameraZ == -55.5; }},
        {17, "far", [](auto& s) { return s.CameraZ == -70; }},
        {18, "60", [](auto& s) { return s.GridRaise == 50; }},
        {18, "-51", [](auto& s) { return s.GridRaise == -50; }},
        {18, "1,5", [](auto& s) { return s.GridRaise == 15; }},
        {19, "None",
         [](auto& s) { return !s.Map.MapPresent && s.Map.MapDescriptionPath == "none"; }},
    };
    for (const Case& c : cases) {
        SetFileBuilder builder;
        // All other header lines keep the builder's valid values, so a case can only fail through
        // its own line.
        builder.header[c.line] = QString::fromUtf8(c.value);
        ASSERT_TRUE(Read(builder)) << error.toStdString();
        EXPECT_TRUE(c.holds(*set)) << "line " << c.line << " value '" << c.value << "'";
    }
}

TEST_F(SetFileReaderTest, UnknownDisplaySystemKeepsThePreviousOne) {
    SetFileBuilder galactic;
    galactic.header[8] = QStringLiteral("Galactic");
    ASSERT_TRUE(Read(galactic));
    SetFileBuilder unknown;
    unknown.header[8] = QStringLiteral("Galactic "); // a trailing blank is no system
    ASSERT_TRUE(Read(unknown));
    // The second read left DisplaySystem as the first read set it instead of resetting it.
    EXPECT_EQ(set->DisplaySystem, SkySystem::Galactic);
}

TEST_F(SetFileReaderTest, UnknownUnitsAndInputSystemEndTheRead) {
    struct Case {
        int line;
        const char* value;
        const char* message;
    };
    // Unit words are case-sensitive and an empty unit is refused too. The message quotes the raw
    // value, trailing blank included.
    const Case cases[] = {
        {6, "mly", "'mly' is not a valid distance unit"},
        {7, "Equatorial ", "'Equatorial ' is not a valid sky system"},
        {9, "", "'' is not a valid distance unit"},
    };
    for (const Case& c : cases) {
        SetFileBuilder builder;
        builder.header[c.line] = QString::fromUtf8(c.value);
        EXPECT_FALSE(Read(builder));
        EXPECT_EQ(error.toStdString(), c.message);
    }
}

TEST_F(SetFileReaderTest, LegendForms) {
    SetFileBuilder two;
    // The colour is read from the caption columns and the legend text is trimmed at the end. An
    // unknown colour such as "Nonsense" falls back to Blue.
    two.Legend({ValueLine("Yellow", "Spirals  "), ValueLine("Nonsense", "Others")})
        .Record("A", "1", "2", "3");
    ASSERT_TRUE(Read(two));
    ASSERT_EQ(set->LegendCount, 2);
    EXPECT_EQ(set->Legend[0].Colour, GalaxyColour::Yellow);
    EXPECT_EQ(set->Legend[0].Text, QStringLiteral("Spirals"));
    EXPECT_EQ(set->Legend[1].Colour, GalaxyColour::Blue);
    EXPECT_EQ(set->GalaxyCount, 1);
    EXPECT_EQ(set->Name[0], QStringLiteral("A"));

    SetFileBuilder moreWords = two;
    moreWords.line22 = QStringLiteral("Legend of types");
    ASSERT_TRUE(Read(moreWords));
    EXPECT_EQ(set->LegendCount, 2);

    // "legend" in lower case is no legend marker: the legend rows are read as a record
    // whose longitude is not a number.
    SetFileBuilder lower = two;
    lower.line22 = QStringLiteral("legend");
    EXPECT_FALSE(Read(lower));

    // Without its "&&&" row the legend ends at the end of the file.
    SetFileBuilder open;
    // Setting line22 directly, rather than through Legend(), leaves out the "&&&" and "----" rows.
    open.line22 = QStringLiteral("Legend");
    open.body << ValueLine("Red", "First") << ValueLine("Green", "Second");
    ASSERT_TRUE(Read(open));
    EXPECT_EQ(set->LegendCount, 2);
    EXPECT_EQ(set->GalaxyCount, 0);
}

TEST_F(SetFileReaderTest, RecordFieldsNamesAndPolicies) {
    SetFileBuilder builder;
    // A name starting with "*" is stored as a single blank, while a "*" later in the name is kept.
    // Trailing blanks are trimmed and leading ones kept. An empty or unknown colour gives Blue,
    // and "Always" with a capital falls back to FollowToggle. Coordinates accept exponents and
    // surrounding blanks: "-2e1" gives -20 and " 3 " gives 3.
    builder.Record("*", "1", "2", "3", "Green", "never", "Always")
        .Record("*Hidden name", "1", "2", "3", "", "follow", "always")
        .Record(" *kept  ", "1", "2", "3", "Nope", "always", "never")
        .Record("", "1.5", "-2e1", " 3 ", "DarkBlue", "", "");
    ASSERT_TRUE(Read(builder));
    ASSERT_EQ(set->GalaxyCount, 4);
    EXPECT_EQ(set->Name[0], QStringLiteral(" "));
    EXPECT_EQ(set->Name[1], QStringLiteral(" "));
    EXPECT_EQ(set->Name[2], QStringLiteral(" *kept"));
    EXPECT_EQ(set->Name[3], QString());
    EXPECT_EQ(set->Colour[0], GalaxyColour::Green);
    EXPECT_EQ(set->Colour[1], GalaxyColour::Blue);
    EXPECT_EQ(set->Colour[3], GalaxyColour::DarkBlue);
    EXPECT_EQ(set->LinePolicy[0], ShowPolicy::Never);
    EXPECT_EQ(set->LabelPolicy[0], ShowPolicy::FollowToggle); // capital "Always" is no policy
    EXPECT_EQ(set->LabelPolicy[1], ShowPolicy::Always);
    EXPECT_EQ(set->LinePolicy[2], ShowPolicy::Always);
    EXPECT_EQ(set->LabelPolicy[2], ShowPolicy::Never);
    EXPECT_EQ(set->Longitude[3], 1.5);
    EXPECT_EQ(set->Latitude[3], -20);
    EXPECT_EQ(set->Distance[3], 3);
}

TEST_F(SetFileReaderTest, EndOfFileForms) {
    // The last record may stop early: lines past the end read as empty values.
    QStringList lines =
        SetFileBuilder().Record("A", "1", "2", "3").Record("B", "4", "5", "6", "Red").Lines();
    // This drops the last record's "type" line and empty line. join also leaves the file with no
    // final line ending.
    QStringList withoutIgnoredLines = lines.mid(0, lines.size() - 2);
    ASSERT_TRUE(Read((withoutIgnoredLines.join("\r\n")).toUtf8()));
    EXPECT_EQ(set->GalaxyCount, 2);

    // Dropping five lines also removes the last record's colour, line and label values. This file
    // uses "\n" endings.
    QStringList stopsAfterDistance = lines.mid(0, lines.size() - 5);
    ASSERT_TRUE(Read((stopsAfterDistance.join("\n") + "\n").toUtf8()));
    ASSERT_EQ(set->GalaxyCount, 2);
    // A missing colour line gives Blue and missing policy lines give FollowToggle, the same as
    // empty values.
    EXPECT_EQ(set->Colour[1], GalaxyColour::Blue);
    EXPECT_EQ(set->LinePolicy[1], ShowPolicy::FollowToggle);
    EXPECT_EQ(set->LabelPolicy[1], ShowPolicy::FollowToggle);

    // Any line after a complete record begins another one, an empty line included.
    QByteArray extraLine = SetFileBuilder().Record("A", "1", "2", "3").Bytes() + "\r\n";
    // The extra empty line takes the separator slot of a third record. Its coordinate lines are
    // then missing and read as empty, and an empty coordinate, unlike an empty colour, ends the
    // read.
    EXPECT_FALSE(Read(extraLine));
    EXPECT_EQ(error, QStringLiteral("'' is not a valid floating point value"));
}

TEST_F(SetFileReaderTest, LineEndingsAndByteOrderMarkReadAlike) {
    SetFileBuilder builder;
    builder.Legend({ValueLine("Red", "Row")}).Record("Gal", "1", "2", "3");
    // Three line endings, each with and without a byte order mark, make six reads that must all
    // give the same set.
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        for (bool bom : {false, true}) {
            QByteArray bytes =
                (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + builder.Bytes(eol);
            ASSERT_TRUE(Read(bytes)) << error.toStdString();
            EXPECT_EQ(set->TitleText, QStringLiteral("Test set"));
            EXPECT_EQ(set->LegendCount, 1);
            ASSERT_EQ(set->GalaxyCount, 1);
            EXPECT_EQ(set->Name[0], QStringLiteral("Gal"));
        }
    }
}

TEST_F(SetFileReaderTest, ColumnsCountCharactersNotBytes) {
    SetFileBuilder builder;
    // The caption holds two-byte and four-byte characters (a surrogate pair counts
    // as two columns); the value still starts in column 30.
    builder.body << "-----"
                 << QString::fromUtf8(
                        "Nom de la galaxie \xC3\xA9\xC3\xA9\xC3\xA9 \xF0\x9F\x8C\x8C ")
                            .leftJustified(29, ' ') +
                        QString::fromUtf8("Androm\xC3\xA8"
                                          "de")
                 << ValueLine("RA", "1") << ValueLine("Dec", "2") << ValueLine("D", "3");
    // The reader takes record lines by position, so a caption such as "D" for the distance is
    // never matched against anything.
    QByteArray bytes = builder.Bytes();
    // This line follows the distance line directly, and its invalid bytes sit after the caption,
    // in the value part.
    bytes += ValueLine("Bad UTF-8", "x").toUtf8() + "\xFF\xFE end\r\n";
    // The invalid bytes land in the colour line of the record: Blue, no error.
    ASSERT_TRUE(Read(bytes)) << error.toStdString();
    EXPECT_EQ(set->Name[0], QString::fromUtf8("Androm\xC3\xA8"
                                              "de"));
    EXPECT_EQ(set->Colour[0], GalaxyColour::Blue);
}

TEST_F(SetFileReaderTest, InvalidUtf8BecomesReplacementCharacters) {
    SetFileBuilder builder;
    builder.Record("X", "1", "2", "3");
    QByteArray bytes = builder.Bytes();
    // "Name" padded to 29 columns matches the builder's name line, so the invalid bytes are
    // appended right after X.
    bytes.replace("Name                         X", "Name                         X\xC3(\xFF");
    ASSERT_TRUE(Read(bytes));
    // The lone lead byte and the lone byte each become one replacement character, and the "("
    // between them survives.
    EXPECT_EQ(set->Name[0], QString::fromUtf8("X\xEF\xBF\xBD(\xEF\xBF\xBD"));
}

TEST_F(SetFileReaderTest, BadCoordinateKeepsWhatWasReadBefore) {
    SetFileBuilder builder;
    builder.header[5] = QStringLiteral("New title");
    builder.Legend({ValueLine("Green", "Kept legend")})
        .Record("First", "1", "2", "3", "Pink")
        .Record("Second", "1,5  ", "2", "3");
    EXPECT_FALSE(Read(builder));
    // The quoted value has its trailing blanks removed. A comma is not accepted in a coordinate,
    // although GridRaise read "1,5".
    EXPECT_EQ(error, QStringLiteral("'1,5' is not a valid floating point value"));
    EXPECT_EQ(set->TitleText, QStringLiteral("New title"));
    EXPECT_EQ(set->LegendCount, 1);
    EXPECT_EQ(set->Name[0], QStringLiteral("First"));
    EXPECT_EQ(set->Colour[0], GalaxyColour::Pink);
    EXPECT_EQ(set->Name[1], QStringLiteral("Second"));
    // The second record's name was already stored before its longitude failed. GalaxyCount still
    // stays at the 0 that Read set, so the arrays can hold entries past the count.
    EXPECT_EQ(set->GalaxyCount, 0);
}

TEST_F(SetFileReaderTest, MissingFileLeavesTheSetUnchanged) {
    set->TitleText = QStringLiteral("Before");
    set->GalaxyCount = 3;
    const QString path = dir.filePath(QStringLiteral("absent.txt"));
    try {
        // The Read helper is not used here because it would clear both counts before the call.
        ReadGalaxySet(path, dir.path() + '/', *set, NumberFormat{});
        FAIL();
    } catch (const CatalogueError& e) {
        // The path in the message uses the platform's native separators.
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open file \"%1\". No such file or directory")
                                   .arg(QDir::toNativeSeparators(path)));
    }
    EXPECT_EQ(set->TitleText, QStringLiteral("Before"));
    EXPECT_EQ(set->GalaxyCount, 3);
}

TEST_F(SetFileReaderTest, MapHeaderNamesTheDescriptionFile) {
    // "none " with a blank names the description "none.txt", which does not exist here:
    // the read fails naming it and leaves no map behind.
    SetFileBuilder builder;
    builder.header[19] = QStringLiteral("none ");
    EXPECT_FALSE(Read(builder));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(dir.filePath("none.txt"))))
        << error.toStdString();
    EXPECT_FALSE(set->Map.MapPresent);
    EXPECT_TRUE(set->Map.MapImage.isNull());
}

TEST_F(SetFileReaderTest, ShortFileReadsMissingLinesAsEmpty) {
    SetFileBuilder builder;
    QStringList lines = builder.Lines().mid(0, 19); // ends with the map line
    ASSERT_TRUE(Read(lines.join("\r\n").toUtf8()));
    EXPECT_EQ(set->LegendCount, 0);
    EXPECT_EQ(set->GalaxyCount, 0);
}

TEST_F(SetFileReaderTest, RecordsBeyondCapacityAreCountedNotStored) {
    SetFileBuilder builder;
    // Using <= writes MaxGalaxies + 1 records, exactly one more than fit.
    for (int i = 0; i <= MaxGalaxies; ++i)
        builder.Record(QStringLiteral("G%1").arg(i), "1", "2", QString::number(i + 1));
    ASSERT_TRUE(Read(builder)) << error.toStdString();
    EXPECT_EQ(set->GalaxyCount, MaxGalaxies);
    EXPECT_EQ(set->Name[MaxGalaxies - 1], QStringLiteral("G5799"));
    // One warning covers all the surplus records rather than one warning per extra record.
    ASSERT_EQ(set->Warnings.size(), 1);
    EXPECT_TRUE(
        set->Warnings[0].contains("holds more than 5800 galaxies; only the first 5800 are shown."));
}

TEST_F(SetFileReaderTest, OverlongLineIsRefused) {
    SetFileBuilder builder;
    // Only the name line is overlong; the rest of the file is valid.
    builder.Record(QString(MaxLineBytes + 10, 'x'), "1", "2", "3");
    EXPECT_FALSE(Read(builder));
    EXPECT_TRUE(error.contains("has a line longer than")) << error.toStdString();
}

TEST(SetList, EveryLineUntrimmedInOrder) {
    QTemporaryDir dir;
    const QString path =
        fixture::WriteFile(dir, "Orvanta List.txt", "First\r\n\r\n  Blanks  \nLast");
    EXPECT_EQ(ReadSetList(path), (QStringList{"First", "", "  Blanks  ", "Last"}));

    const QString bom = fixture::WriteFile(dir, "bom.txt", "\xEF\xBB\xBFName\r\n");
    // Unlike the set-file reader, the list reader keeps the byte order mark as part of the first
    // line.
    EXPECT_EQ(ReadSetList(bom).value(0), QString::fromUtf8("\xEF\xBB\xBFName"));

    EXPECT_TRUE(ReadSetList(fixture::WriteFile(dir, "empty.txt", "")).isEmpty());
    try {
        ReadSetList(dir.filePath("missing.txt"));
        FAIL();
    } catch (const CatalogueError& e) {
        // The message differs from the set reader's "Cannot open file" wording for the same case.
        EXPECT_EQ(e.message(), QStringLiteral("File not found"));
    }
}

TEST(SetWords, ColoursAndSizeSteps) {
    // These pin the enum values: Red is 0, DarkBlue 17 and Default 18. Names are case-sensitive,
    // and unknown or empty names give Blue.
    EXPECT_EQ(int(ColourFromName("Red")), 0);
    EXPECT_EQ(int(ColourFromName("DarkBlue")), 17);
    EXPECT_EQ(int(ColourFromName("Default")), 18);
    EXPECT_EQ(ColourFromName("red"), GalaxyColour::Blue);
    EXPECT_EQ(ColourFromName(""), GalaxyColour::Blue);
    // The index is the value plus 8. An out-of-range value ("9") or a leading blank falls back to
    // index 8.
    EXPECT_EQ(SizeStepFromText("3").Index(), 11);
    EXPECT_EQ(SizeStepFromText("-8").Index(), 0);
    EXPECT_EQ(SizeStepFromText("8").Index(), 16);
    EXPECT_EQ(SizeStepFromText("9").Index(), 8);
    EXPECT_EQ(SizeStepFromText(" 3").Index(), 8);
}

} // namespace
