// Set, list and map files as they arrive from anywhere: broken numbers, names that
// would open another file, FIFOs, wrong encodings and positions too far to compute.
// Each case is a small file that once misled the reader.
#include "CatalogueError.h"
#include "SetFileBuilder.h"
#include "SetFileReader.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

#include <sys/stat.h>

using namespace orvanta;
using orvanta::fixture::SetFileBuilder;
using orvanta::fixture::ValueLine;
using orvanta::fixture::WriteFile;

namespace {

// Ok is set only when the read returns. Error keeps the message line alone, so no place line
// enters these comparisons. Set is allocated up front, so a test can inspect what a successful
// read filled in.
struct ReadResult {
    bool Ok = false;
    QString Error;
    std::unique_ptr<GalaxySet> Set = std::make_unique<GalaxySet>();
};

ReadResult ReadSet(const QTemporaryDir& dir, const QString& path) {
    ReadResult result;
    try {
        ReadGalaxySet(path, dir.path() + QLatin1Char('/'), *result.Set, NumberFormat{});
        result.Ok = true;
    } catch (const CatalogueError& e) {
        result.Error = e.message();
    }
    return result;
}

// Returns the list read's message, or an empty string when the list reads without error, so empty
// means accepted.
QString ListError(const QString& path) {
    try {
        ReadSetList(path);
    } catch (const CatalogueError& e) {
        return e.message();
    }
    return {};
}

// A valid map description naming `picture`, as bytes so that a test can plant any byte.
QByteArray MapDescriptionBytes(const QByteArray& picture) {
    QByteArray text = "Map\r\n\r\n\r\n\r\n";
    const char* captions[] = {"Picture", "Unit", "System", "Side", "Scale", "Top", "Left"};
    const QByteArray values[] = {picture, "kly", "Galactic", "8", "0.1", "4", "4"};
    for (int i = 0; i < 7; ++i)
        text += QByteArray(captions[i]).leftJustified(29, ' ') + values[i] + "\r\n";
    return text;
}

TEST(HostileFiles, OverflowingNumbersAreRefusedNotReadAsZero) {
    // Each value is past the double range: 0.5e400 is 5e399, .5e309 is 5e308 (above about
    // 1.8e308), -.1e999 is -1e998 and 0000000.8000001e463 is about 8e462.
    for (const char* distance : {"0.5e400", ".5e309", "-.1e999", "0000000.8000001e463"}) {
        QTemporaryDir dir;
        SetFileBuilder builder;
        builder.Record("Far", "1", "2", distance);
        const ReadResult r = ReadSet(dir, WriteFile(dir, "set.txt", builder.Bytes()));
        EXPECT_FALSE(r.Ok) << distance;
        // The quoted value is exactly the text as written, leading zeros included.
        EXPECT_EQ(r.Error, QStringLiteral("'%1' is not a valid floating point value")
                               .arg(QLatin1String(distance)));
    }
}

// A NUL would cut the path short, dropping the forced ".txt", and a set could then make
// the program read any file as its map. The file the shortened name points at exists
// here, so opening it would go unnoticed.
TEST(HostileFiles, ControlCharactersInNamesAreRefusedWithTheirLine) {
    QTemporaryDir dir;
    WriteFile(dir, "target", MapDescriptionBytes("map.png"));
    WriteFile(dir, "target.png", "not read");

    SetFileBuilder mapName;
    // The builder's default map name is "none". The explicit length 9 is needed because a C string
    // literal ends at its NUL, and without it only "target" would be put in.
    QByteArray set = mapName.Bytes().replace("none", QByteArray("target\0.x", 9));
    ReadResult r = ReadSet(dir, WriteFile(dir, "map-name.txt", set));
    EXPECT_EQ(r.Error, QStringLiteral("The map name on line 19 of the set file \"%1\" holds a NUL "
                                      "character; file names cannot hold control characters.")
                           .arg(QDir::toNativeSeparators(dir.filePath("map-name.txt"))));

    WriteFile(dir, "map.txt", MapDescriptionBytes(QByteArray("target.png\0.x", 13)));
    SetFileBuilder pictureName;
    // Naming the map "map" makes the set read the map.txt written just above.
    pictureName.header[19] = QStringLiteral("map");
    pictureName.Record("G", "1", "2", "3");
    r = ReadSet(dir, WriteFile(dir, "picture-name.txt", pictureName.Bytes()));
    EXPECT_TRUE(r.Error.startsWith(QStringLiteral("The picture name on line 5 of the map "
                                                  "description \"%1\" holds a NUL character")
                                       .arg(QDir::toNativeSeparators(dir.filePath("map.txt")))))
        << r.Error.toStdString();

    // Length 16 keeps the NUL inside the second name, between "ta" and "rget".
    const QString list = WriteFile(dir, "list.txt", QByteArray("First\r\nta\0rget\r\n", 16));
    EXPECT_EQ(ListError(list),
              QStringLiteral("The list file \"%1\" names a set on line 2 that holds a NUL "
                             "character; set names cannot hold control characters.")
                  .arg(QDir::toNativeSeparators(list)));
    // A tab is refused like a NUL but is reported by its code point, U+0009.
    const QString tab = WriteFile(dir, "tab.txt", "Set\tname\r\n");
    EXPECT_TRUE(ListError(tab).contains("line 1 that holds the control character U+0009"));
}

// Opening a FIFO waits for a writer for ever; a device never ends.
TEST(HostileFiles, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.txt");
    // A named pipe with no writer, so opening it would make the test wait for ever; the expected
    // answer is the not-regular-file message.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notRegular = QStringLiteral("Cannot open file \"%1\". It is not a regular file.");
    EXPECT_EQ(ReadSet(dir, fifo).Error, notRegular.arg(QDir::toNativeSeparators(fifo)));
    // A path given as is: the message shows "/dev/zero" unchanged, and reading it would never end.
    EXPECT_EQ(ReadSet(dir, "/dev/zero").Error, notRegular.arg("/dev/zero"));
    EXPECT_EQ(ListError(fifo), notRegular.arg(QDir::toNativeSeparators(fifo)));

    SetFileBuilder builder;
    // The map name "fifo" makes the reader go to fifo.txt, the pipe above, so the map description
    // path is checked the same way.
    builder.header[19] = QStringLiteral("fifo");
    builder.Record("G", "1", "2", "3");
    EXPECT_EQ(ReadSet(dir, WriteFile(dir, "set.txt", builder.Bytes())).Error,
              notRegular.arg(QDir::toNativeSeparators(fifo)));
}

TEST(HostileFiles, ListLinesAreNeverSplit) {
    QTemporaryDir dir;
    // A line of exactly MaxLineBytes bytes is accepted; the next checks add one byte and expect a
    // refusal.
    const QByteArray longest(MaxLineBytes, 'a');
    EXPECT_EQ(ReadSetList(WriteFile(dir, "crlf.txt", longest + "\r\nB\r\n")),
              (QStringList{QString::fromLatin1(longest), "B"}));
    const QString tooLong = WriteFile(dir, "long.txt", "A\n" + longest + "a\r\nB\r\n");
    EXPECT_EQ(ListError(tooLong), QStringLiteral("The file \"%1\" has a line longer than %2 bytes "
                                                 "(line 2).")
                                      .arg(QDir::toNativeSeparators(tooLong))
                                      .arg(MaxLineBytes));
    EXPECT_TRUE(ListError(WriteFile(dir, "last.txt", "A\n" + longest + "a")).contains("(line 2)"));
}

TEST(HostileFiles, EncodingsAndNamesAreReportedPlainly) {
    QTemporaryDir dir;
    SetFileBuilder builder;
    builder.Record("G", "1", "2", "3");
    const QString text = QString::fromUtf8(builder.Bytes("\n\r"));
    QByteArray utf16("\xFF\xFE", 2);
    // The text is written as raw UTF-16 code units in the host's byte order after an FF FE mark;
    // text.size() counts 16-bit units, so times two gives the byte count.
    utf16 += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString path = WriteFile(dir, "utf16.txt", utf16);
    EXPECT_EQ(ReadSet(dir, path).Error,
              QStringLiteral("The file \"%1\" is saved as UTF-16 text; save it as UTF-8.")
                  .arg(QDir::toNativeSeparators(path)));
    utf16.remove(0, 2); // without its byte-order mark
    // With the mark removed, the reader must still recognise UTF-16 from the content alone.
    EXPECT_TRUE(ReadSet(dir, WriteFile(dir, "nomark.txt", utf16)).Error.contains("UTF-16"));
    EXPECT_TRUE(ListError(WriteFile(dir, "list16.txt", "\xFF\xFEN\0a\0m\0e\0")).contains("UTF-16"));

    // Qt turns bytes that are not UTF-8 into U+FFFD, so such a name can never be opened.
    const QString latin1 = WriteFile(dir, "latin1.txt", "Caf\xE9\r\n");
    EXPECT_TRUE(ListError(latin1).contains("names a set on line 1 that is not valid UTF-8"))
        << ListError(latin1).toStdString();

    // A newline in a name would split the one-line message.
    const QString odd = dir.filePath("two\nlines.txt");
    // The file need not exist: the open failure's message is enough to show that the newline
    // appears escaped as \n.
    const QString error = ReadSet(dir, odd).Error;
    EXPECT_TRUE(error.contains("two\\nlines.txt")) << error.toStdString();
    EXPECT_FALSE(error.contains('\n'));
}

TEST(HostileFiles, PositionsThatOverflowAreLeftOutByName) {
    QTemporaryDir dir;
    SetFileBuilder builder;
    // Input in Gpc, display in AU. 1 Gpc is about 2.06e14 AU, so 1e300 Gpc would be about 2e314
    // AU, past the largest double, while 1e-6 and 2e-6 Gpc stay finite.
    builder.header[6] = QStringLiteral("Gpc");
    builder.header[9] = QStringLiteral("AU");
    builder.Record("Near", "1", "2", "1e-6").Record("Too far", "3", "4", "1e300");
    builder.Record("Also near", "5", "6", "2e-6");
    const ReadResult r = ReadSet(dir, WriteFile(dir, "set.txt", builder.Bytes()));
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    // The galaxy that is too far is left out instead of failing the read, so the count is 2 and
    // the later galaxy moves to index 1.
    EXPECT_EQ(r.Set->GalaxyCount, 2);
    EXPECT_EQ(r.Set->Name[0], QStringLiteral("Near"));
    EXPECT_EQ(r.Set->Name[1], QStringLiteral("Also near"));
    // Distance[1] equals the written 2e-6, so it holds the value in the input unit, not converted
    // to AU.
    EXPECT_EQ(r.Set->Distance[1], 2e-6);
    ASSERT_EQ(r.Set->Warnings.size(), 1);
    // A single warning gives the count and the names of the galaxies left out, and names the
    // display unit.
    EXPECT_EQ(r.Set->Warnings[0], QStringLiteral("1 galaxy is left out because its position in "
                                                 "AU cannot be computed (too far): Too far."));
    for (int i = 0; i < r.Set->GalaxyCount; ++i) {
        const Vec3d& p = r.Set->ScenePositions[i];
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    // No infinite value from the galaxy left out may reach the grid size text or caption.
    EXPECT_FALSE(r.Set->GridSizeText.contains("Infinity")) << r.Set->GridSizeText.toStdString();
    EXPECT_FALSE(r.Set->GridCaption.contains("Infinity"));
}

} // namespace
