// Writing the set: through a temporary file, never over an existing one without --force,
// nothing at all when the set does not read back; and the entry in the list file.
#include "SetFileOutput.h"
#include "ImportError.h"
#include "SetFileWriter.h"
#include "SetListAddition.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

// Each test gets its own temporary folder, removed with the fixture, so files never leak between
// tests.
class SetFileOutputTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Longitudes stay below 24 so they are valid hours of right ascension. Each distance is 1 + i,
    // so none is zero.
    static SetFileContents Contents(int galaxies) {
        SetFileContents s;
        for (int i = 0; i < galaxies; ++i) {
            SetRecord r;
            r.Name = QStringLiteral("G%1").arg(i);
            r.Longitude = i % 24;
            r.Latitude = 10;
            r.Distance = 1 + i;
            s.Records.push_back(r);
        }
        return s;
    }

    // SaveSetFile gets both the text and the contents it was made from, plus the path and the
    // force switch.
    void Save(const SetFileContents& s, const QString& name, bool force = false) const {
        SaveSetFile(SetFileText(s), s, {Path(name), force});
    }

    // A file that cannot be opened gives "(missing)", so comparisons fail with a readable value.
    QByteArray Bytes(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Hidden files are listed too, so a temporary file left with a dotted name would show up.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // Only ImportError is caught; any other exception still fails the test. If nothing is thrown,
    // the fixed text "(no error)" fails the string checks.
    static QString ErrorOf(const std::function<void()>& run) {
        try {
            run();
        } catch (const ImportError& error) {
            return error.message();
        }
        return QStringLiteral("(no error)");
    }
};

} // namespace

TEST_F(SetFileOutputTest, WritesOnlyWhatReadsBackAndNeverOverAFileUnasked) {
    Save(Contents(3), "set.txt");
    EXPECT_EQ(ReadBack(Bytes("set.txt"))->GalaxyCount, 3);

    // Without force the existing file is refused and still holds its three galaxies.
    const QString exists = ErrorOf([&] { Save(Contents(4), "set.txt"); });
    EXPECT_TRUE(exists.endsWith("set.txt\" exists already; give --force to replace it."))
        << exists.toStdString();
    EXPECT_EQ(ReadBack(Bytes("set.txt"))->GalaxyCount, 3);
    Save(Contents(4), "set.txt", true);
    EXPECT_EQ(ReadBack(Bytes("set.txt"))->GalaxyCount, 4);

    // More records than a set holds: the reader leaves some out, so nothing is written.
    const QString overfull = ErrorOf([&] { Save(Contents(MaxGalaxies + 1), "big.txt"); });
    // The check happens before anything is written, so the folder stays as it was.
    EXPECT_TRUE(overfull.contains("does not read back")) << overfull.toStdString();
    EXPECT_EQ(Files(), QStringList{"set.txt"}); // no output, no temporary file left
    // A folder that does not exist gives a write error and leaves no temporary file.
    EXPECT_TRUE(
        ErrorOf([&] { Save(Contents(2), "no such folder/set.txt"); }).startsWith("Cannot write"));
    EXPECT_EQ(Files(), QStringList{"set.txt"});

    // The table must exist on disk so CheckOutputPath can compare it with the output path.
    Write("table.csv", "RA,DE\n");
    EXPECT_TRUE(ErrorOf([&] {
                    // Force does not allow writing over the table being imported.
                    CheckOutputPath({Path("table.csv"), true}, Path("table.csv"));
                }).contains("is the table being imported"));
    EXPECT_TRUE(ErrorOf([&] {
                    // An output path that names a folder is refused even with force.
                    CheckOutputPath({dir.path(), true}, Path("table.csv"));
                }).contains("is a folder"));
}

TEST_F(SetFileOutputTest, AddsTheSetToTheListOnceInItsLineEnds) {
    const QString list = QStringLiteral("Orvanta List.txt");
    // With no list file yet, one is made with CRLF, and the entry is the file name without ".txt".
    AddToSetList(PrepareListAddition(Path("First set.txt")));
    EXPECT_EQ(Bytes(list), "First set\r\n");

    // The existing list uses LF and has no final line end. The addition must keep LF and end the
    // previous last line first.
    Write(list, "Local Group\nMessier galaxies"); // LF, no end of line after the last
    const ListAddition addition = PrepareListAddition(Path("My set.v2.txt"));
    // Only the final ".txt" is removed, so "My set.v2.txt" becomes "My set.v2".
    EXPECT_EQ(addition.Entry, "My set.v2");
    AddToSetList(addition);
    EXPECT_EQ(Bytes(list), "Local Group\nMessier galaxies\nMy set.v2\n");
    // A name already in the list is marked, and adding it again leaves the bytes unchanged.
    const ListAddition again = PrepareListAddition(Path("My set.v2.txt"));
    EXPECT_TRUE(again.AlreadyListed);
    AddToSetList(again);
    EXPECT_EQ(Bytes(list), "Local Group\nMessier galaxies\nMy set.v2\n");
    EXPECT_EQ(Files(), QStringList{list});

    // A name not ending in ".txt" is refused, and the message quotes "My set.txt".
    EXPECT_TRUE(ErrorOf([&] { PrepareListAddition(Path("set.dat")); }).contains("\"My set.txt\""));
    // The literal is split so the hex escape does not absorb the A. The list opens with a UTF-16
    // byte order mark, and the error names UTF-16.
    Write(list, "\xFF\xFE"
                "A\0B\0"); // a list that does not read is not rewritten
    EXPECT_TRUE(ErrorOf([&] { PrepareListAddition(Path("x.txt")); }).contains("UTF-16"));
}
