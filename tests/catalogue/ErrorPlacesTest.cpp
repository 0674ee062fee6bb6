// Where a read failed: the second line of an error names the file, the line and, inside a
// galaxy record, the galaxy; the first line is the message alone, as it always was.
#include "CatalogueError.h"
#include "InputFiles.h"
#include "SetFileBuilder.h"
#include "SetFileReader.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Holds what one read reported. first is the message and second the place line. file is the
// place's path, kept as data. text and what hold the joined lines from Text() and what(). thrown
// stays false when the read succeeded, and ExpectLines rejects that first.
struct Failure {
    QString first, second, file;
    std::string text, what;
    bool thrown = false;
};

// Reads the set at path as the viewer does and keeps what its error says.
Failure ReadFailure(const QTemporaryDir& dir, const QString& path) {
    auto set = std::make_unique<GalaxySet>();
    Failure failure;
    try {
        ReadGalaxySet(path, dir.path() + QLatin1Char('/'), *set, NumberFormat{});
    } catch (const CatalogueError& error) {
        // Only CatalogueError is caught, so any other exception escapes and fails the test instead
        // of counting as a refusal.
        failure = {error.message(),    error.PlaceLine(),
                   error.Place().File, error.Text().toStdString(),
                   error.what(),       true};
    }
    return failure;
}

// Checks one failure against its expected lines; {path} stands for the failing file's
// path as messages show it.
void ExpectLines(const Failure& failure, const QString& path, const char* first,
                 const char* second) {
    ASSERT_TRUE(failure.thrown);
    // Only the first line has {path} replaced, using DisplayPath, while the place's file is
    // compared below with the raw path.
    const std::string expectedFirst =
        QString::fromUtf8(first).replace("{path}", DisplayPath(path)).toStdString();
    EXPECT_EQ(failure.first.toStdString(), expectedFirst);
    EXPECT_EQ(failure.second.toStdString(), second);
    EXPECT_EQ(failure.file.toStdString(), path.toStdString())
        << "the place keeps the full path as data";
    // An empty second line means no place line, so text and what() must be the message alone with
    // no trailing newline; otherwise a single newline joins the two.
    const std::string both = *second ? expectedFirst + '\n' + second : expectedFirst;
    EXPECT_EQ(failure.text, both);
    EXPECT_EQ(failure.what, both) << "code that knows only std::exception shows both lines";
}

TEST(ErrorPlaces, SetFileErrorsNameTheLineAndTheGalaxy) {
    struct Case {
        const char* what;
        std::function<QByteArray()> bytes; // null: the file is not written
        const char* first;
        const char* second;
        // Defaults to set.txt; a case may choose a name holding a newline, or a name it never
        // writes so that the open fails.
        const char* fileName = "set.txt";
    };
    // Ten characters past MaxLineBytes, so the name line is over the limit before anything else is
    // added to it.
    const QString longName(MaxLineBytes + 10, QLatin1Char('x'));
    const Case cases[] = {
        // Header 1 to 22, legend row 23, "&&&" 24, line 25 ignored, records from 26.
        {"coordinate of the second galaxy after a legend",
         [] {
             return SetFileBuilder()
                 .Legend({ValueLine("Yellow", "Spirals")})
                 .Record("First", "1", "2", "3")
                 .Record("Second", "1,5  ", "2", "3")
                 .Bytes();
         },
         "'1,5' is not a valid floating point value", "set.txt, line 38 (galaxy 2, Second)"},
        {"distance, no legend",
         [] { return SetFileBuilder().Record("M 87", "12.5", "12.4", "40.59x278").Bytes(); },
         "'40.59x278' is not a valid floating point value", "set.txt, line 27 (galaxy 1, M 87)"},
        {"unnamed galaxy (\"*\") gives its number only",
         [] { return SetFileBuilder().Record("*", "1", "north", "3").Bytes(); },
         "'north' is not a valid floating point value", "set.txt, line 26 (galaxy 1)"},
        {"control characters in the name are escaped",
         [] { return SetFileBuilder().Record("Tab\tName", "?", "2", "3").Bytes(); },
         "'?' is not a valid floating point value", "set.txt, line 25 (galaxy 1, Tab\\tName)"},
        {"an empty line after the last record begins a record past the end",
         [] { return SetFileBuilder().Record("A", "1", "2", "3").Bytes() + "\r\n"; },
         "'' is not a valid floating point value",
         "set.txt, line 35, past the end of the file (galaxy 2)"},
        {"overlong name line: the galaxy's number, no name yet",
         [&] { return SetFileBuilder().Record(longName, "1", "2", "3").Bytes(); },
         "The file \"{path}\" has a line longer than 65536 bytes (line 24).",
         "set.txt, line 24 (galaxy 1)"},
        // Header values are decoded after line 21 is read; each names its own line.
        {"input unit",
         [] {
             SetFileBuilder set;
             set.header[6] = "mly";
             return set.Record("A", "1", "2", "3").Bytes();
         },
         "'mly' is not a valid distance unit", "set.txt, line 6"},
        {"input system",
         [] {
             SetFileBuilder set;
             // Here the trailing blank stays in the quoted value, unlike the coordinate above.
             set.header[7] = "Equatorial ";
             return set.Bytes();
         },
         "'Equatorial ' is not a valid sky system", "set.txt, line 7"},
        {"display unit",
         [] {
             SetFileBuilder set;
             // An empty unit is quoted as '' instead of being skipped or defaulted.
             set.header[9] = "";
             return set.Bytes();
         },
         "'' is not a valid distance unit", "set.txt, line 9"},
        {"map name",
         [] {
             SetFileBuilder set;
             // The control byte is reported by its code point, U+0001.
             set.header[19] = "ma\x01p";
             return set.Bytes();
         },
         "The map name on line 19 of the set file \"{path}\" holds the control character "
         "U+0001; file names cannot hold control characters.",
         "set.txt, line 19"},
        {"a file name with a line break stays on one line",
         [] { return SetFileBuilder().Record("A", "1", "x", "3").Bytes(); },
         "'x' is not a valid floating point value", "odd\\nname.txt, line 26 (galaxy 1, A)",
         "odd\nname.txt"},
        // The message names the whole file already; the place is not repeated under it.
        {"missing file", nullptr, "Cannot open file \"{path}\". No such file or directory", "",
         "absent.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh temporary folder for each case, so no file left by an earlier case is found.
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8(c.fileName));
        // A null bytes function leaves the file unwritten, which is how the open failure is
        // produced.
        if (c.bytes)
            WriteFile(dir, QString::fromUtf8(c.fileName), c.bytes());
        ExpectLines(ReadFailure(dir, path), path, c.first, c.second);
    }
}

// A set whose map is "map": the description's and the picture's errors name their own file.
TEST(ErrorPlaces, MapErrorsNameTheirOwnFile) {
    struct Case {
        const char* what;
        QStringList values;  // lines 5 to 11 of the description
        const char* failing; // the file the error is about
        const char* first;
        const char* second;
    };
    const QStringList good = {"map.png", "Mly", "Galactic", "64", "1", "32", "32"};
    auto with = [&good](int line, const QString& value) {
        QStringList values = good;
        // Line numbers 5 to 11 map to indexes 0 to 6, so with(8, ...) replaces the fourth value.
        values[line - 5] = value;
        return values;
    };
    const Case cases[] = {
        {"whole number", with(8, "64 px"), "map.txt", "'64 px' is not a valid integer value",
         "map.txt, line 8"},
        {"unit", with(6, "parsec"), "map.txt", "'parsec' is not a valid distance unit",
         "map.txt, line 6"},
        {"scale out of range", with(9, "0"), "map.txt",
         "The map description \"{path}\" gives BitmapScale 0; it must be greater than 0.",
         "map.txt, line 9"},
        {"description ends early", good.mid(0, 6), "map.txt", "'' is not a valid integer value",
         "map.txt, line 11, past the end of the file"},
        {"picture missing", with(5, "absent.png"), "absent.png",
         "Cannot load the picture \"{path}\". No such file or directory", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        SetFileBuilder set;
        // The set names its map "map", so the description is read from map.txt in the same folder.
        set.header[19] = "map";
        WriteFile(dir, "set.txt",
                  set.Record("A", "1", "2", "3").Record("B", "4", "5", "6").Bytes());
        // Four lines come before the values, so value i lands on line i + 5.
        QStringList lines = {"Map", "", "", ""};
        for (int i = 0; i < c.values.size(); ++i)
            lines << ValueLine(QStringLiteral("Line %1").arg(i + 5), c.values[i]);
        WriteFile(dir, "map.txt", lines.join("\r\n").toUtf8());
        // A readable 64 x 64 picture, so that only the case's own fault can make the read fail.
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(0xFF00C000);
        ASSERT_TRUE(picture.save(dir.filePath("map.png")));
        const QString failing = dir.filePath(QString::fromUtf8(c.failing));
        // The read starts at set.txt, but ExpectLines compares the place with failing, so the
        // place must hold the description's or the picture's path.
        ExpectLines(ReadFailure(dir, dir.filePath("set.txt")), failing, c.first, c.second);
    }
}

TEST(ErrorPlaces, ListFileErrorsNameThePathOrTheLine) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("Orvanta List.txt");
    try {
        ReadSetList(missing);
        // Reaching this line means the read of a missing list did not throw.
        FAIL();
    } catch (const CatalogueError& error) {
        EXPECT_EQ(error.message(), "File not found");
        // With no line to name, the place line is the whole display path rather than a file name
        // with a line.
        EXPECT_EQ(error.PlaceLine(), DisplayPath(missing));
    }
    const QString list = WriteFile(dir, "list.txt", "Good\r\nBad\x07name\r\n");
    try {
        ReadSetList(list);
        FAIL();
    } catch (const CatalogueError& error) {
        EXPECT_TRUE(error.message().startsWith("The list file")) << error.what();
        // For a bad line the place gives the file's name alone, followed by the line.
        EXPECT_EQ(error.PlaceLine(), "list.txt, line 2");
    }
}

} // namespace
