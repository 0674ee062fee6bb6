// The camera distance and grid height a new set opens with keep every galaxy in view,
// whatever turn the user gives the scene. Checked on the scene positions the viewer's own
// reader and fitting make, against the viewer's start: camera level with the rig, aimed
// along +y, vertical angle of view 45 degrees, view 1306 x 855 pixels with the panel.
#include "SetFileWriter.h"
#include "TableConversion.h"
#include "TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orvanta;
using namespace orvanta::import;
using namespace orvanta::import::fixture;

namespace {

// Every galaxy inside the view for 72 turns of 5 degrees about the vertical.
bool AllInView(const GalaxySet& set) {
    const double tanHalf = std::tan(22.5 * std::numbers::pi / 180);
    const double aspect = 1306.0 / 855.0;
    const double distance = -set.CameraZ, eye = set.GridRaise;
    for (int turn = 0; turn < 72; ++turn) {
        const double a = turn * 5 * std::numbers::pi / 180;
        for (int i = 0; i < set.GalaxyCount; ++i) {
            const Vec3d& p = set.ScenePositions[size_t(i)];
            const double x = p.x * std::cos(a) - p.y * std::sin(a);
            const double depth = p.x * std::sin(a) + p.y * std::cos(a) + distance;
            if (depth <= 0 || std::fabs(p.z - eye) > depth * tanHalf ||
                std::fabs(x) > depth * tanHalf * aspect)
                return false;
        }
    }
    return true;
}

std::unique_ptr<GalaxySet> Imported(const std::vector<QStringList>& rows) {
    const Table table = MakeTable({Column("RA"), Column("DE"), Column("Dist", "Mpc")}, rows);
    return ReadBack(SetFileText(ConvertTable(table, {}).Contents));
}

} // namespace

TEST(ViewDefaults, TheWholeSetStaysInViewFromEveryTurn) {
    std::vector<QStringList> flat, tall, ball;
    for (int i = 0; i < 36; ++i) {
        flat.push_back({QString::number(i * 10), "0", QString::number(5 + i % 3)});
        tall.push_back({QString::number(i * 10), i % 2 ? "89" : "-89", QString::number(1 + i)});
        ball.push_back({QString::number(i * 10), QString::number(i * 5 - 90), "10"});
    }
    const auto flatSet = Imported(flat);
    const auto tallSet = Imported(tall);
    const auto ballSet = Imported(ball);
    EXPECT_TRUE(AllInView(*flatSet));
    EXPECT_TRUE(AllInView(*tallSet));
    EXPECT_TRUE(AllInView(*ballSet));
    EXPECT_GT(tallSet->GridRaise, 15); // the eye goes up to the middle of a tall set

    // One galaxy cannot be fitted: the viewer's defaults stay.
    const auto single = Imported({{"10", "10", "3"}});
    EXPECT_EQ(single->CameraZ, -70);
    EXPECT_EQ(single->GridRaise, 15);
}
