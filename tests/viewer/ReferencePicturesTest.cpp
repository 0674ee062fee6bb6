// Two shipped sample sets drawn by the program as a user exports them, compared with stored
// references: the largest set (many small spheres, lines and labels) and the Milky Way set
// (a map under the grid, the second grid, a legend).
#include "ReferenceFrames.h"
#include "ViewerProgram.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

using namespace orvanta::fixture;
using namespace tk::testing;

namespace {

// As for the full scene (see its reference-frame test for why): every run gives the same
// picture to the bit; a channel may move by 8, and 0.2 % of the pixels by more.
constexpr FrameTolerance kTolerance{8, 480 * 300 / 500};

TEST(ReferencePictures, SampleSetsLookAsStored) {
    const struct {
        const char* set;
        const char* actions;
        const char* name;
    } samples[] = {
        {"Galaxies with measured distances", "set TBRotY 30", "sample-measured-distances"},
        // From above, where the map shows through the grid.
        {"Milky Way and nearest satellites", "set TBRotY 30; set TBRotX 200", "sample-milky-way"},
    };
    QTemporaryDir dir;
    for (const auto& s : samples) {
        const QString picture = dir.filePath(QString::fromLatin1(s.name) + ".png");
        const Finished run =
            RunViewer({"--set", QString::fromLatin1(s.set), "--do", QString::fromLatin1(s.actions),
                       "--snapshot", picture, "--size", "480x300"});
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_TRUE(MatchesReference(QImage(picture), QString::fromLatin1(s.name), kTolerance));
    }
}

} // namespace
