// Sorting spheres and cylinders between their two programs on the CPU: each instance goes
// to the program whose shader would keep it, one near a threshold to both.
#include "SolidPrograms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tk;

namespace {

// A unit shape scaled by (sx, sy, sz), its z axis turned to `axis`, placed at `at`.
SolidInstance Solid(QVector3D scale, QVector3D at, QVector3D axis = {0, 0, 1}) {
    QMatrix4x4 m;
    m.translate(at);
    m.rotate(QQuaternion::rotationTo({0, 0, 1}, axis.normalized()));
    m.scale(scale);
    SolidInstance s{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            s.Row[r][c] = m(r, c);
    return s;
}

// The eye at the origin looking down -z, 45 degrees high, 800 x 600 pixels.
SolidView View() {
    SolidView v;
    v.ViewProj.perspective(45.0f, 800.0f / 600.0f, 0.25f, 1000.0f);
    v.PixelSize = float(2.0 * std::tan(M_PI / 8) / 600.0);
    v.ViewportPx = QSize(800, 600);
    return v;
}

// Scene units that show `pixels` wide at distance `d`.
float Wide(float pixels, float d) {
    return pixels * View().PixelSize * d;
}

constexpr std::uint8_t Either = DrawnByFirst | DrawnBySecond;

TEST(SolidPrograms, EachShapeGoesToTheProgramThatDrawsIt) {
    const struct {
        const char* what;
        std::uint8_t spheres;
        SolidInstance s;
    } spheres[] = {
        {"round", DrawnByFirst, Solid({2, 2, 2}, {0, 0, -50})},
        {"ellipsoid", DrawnBySecond, Solid({2, 3, 2}, {0, 0, -50})},
        {"round within the shader's tolerance", Either, Solid({2, 2.0002f, 2}, {0, 0, -50})},
    };
    for (const auto& c : spheres)
        EXPECT_EQ(ChooseSphereProgram(c.s), c.spheres) << c.what;

    const float d = 50;
    const struct {
        const char* what;
        std::uint8_t cylinders;
        SolidInstance s;
    } cylinders[] = {
        {"2 px wide, seen from the side: a ribbon", DrawnByFirst,
         Solid({Wide(2, d), Wide(2, d), 10}, {0, 0, -d}, {1, 0, 0})},
        {"8 px wide: ray-cast", DrawnBySecond,
         Solid({Wide(8, d), Wide(8, d), 10}, {0, 0, -d}, {1, 0, 0})},
        {"thin but seen end-on: ray-cast", DrawnBySecond,
         Solid({Wide(2, d), Wide(2, d), 10}, {0, 0, -d}, {0, 0, 1})},
        {"4 px wide, the threshold itself", Either,
         Solid({Wide(4, d), Wide(4, d), 10}, {0, 0, -d}, {1, 0, 0})},
        {"behind the eye", DrawnByNone, Solid({1, 1, 10}, {0, 0, 50}, {1, 0, 0})},
        {"crossing the eye's plane", Either, Solid({0.1f, 0.1f, 100}, {0, 0, 0}, {0, 0, 1})},
    };
    for (const auto& c : cylinders)
        EXPECT_EQ(ChooseCylinderProgram(c.s, View()), c.cylinders) << c.what;
}

// The first program's instances come first, then the second's, each in the list's order;
// one for both is in both ranges. Sorted again only when something moved.
TEST(SolidPrograms, SplitKeepsTheListOrderInEachRange) {
    auto marked = [](SolidInstance s, float mark) {
        s.Material = mark;
        return s;
    };
    const std::vector<SolidInstance> list = {
        marked(Solid({2, 2, 2}, {0, 0, -50}), 0),       // round
        marked(Solid({2, 3, 2}, {0, 0, -50}), 1),       // ellipsoid
        marked(Solid({2, 2.0002f, 2}, {0, 0, -50}), 2), // either
        marked(Solid({1, 1, 1}, {5, 0, -50}), 3),       // round
    };
    SolidSplit split;
    ASSERT_TRUE(split.Update(SolidShape::Sphere, list, true, View()));
    std::vector<float> order;
    for (const SolidInstance& s : split.Instances())
        order.push_back(s.Material);
    EXPECT_EQ(order, (std::vector<float>{0, 2, 3, 1, 2}));
    EXPECT_EQ(split.FirstCount(), 3u);
    EXPECT_EQ(split.SecondCount(), 2u);

    EXPECT_FALSE(split.Update(SolidShape::Sphere, list, false, View())) << "nothing moved";
    EXPECT_TRUE(split.Update(SolidShape::Sphere, list, true, View())) << "the list was rebuilt";

    // A cylinder's program follows the view: nearer, the same drop line is ray-cast.
    const std::vector<SolidInstance> line = {Solid({0.1f, 0.1f, 10}, {0, 0, -10}, {1, 0, 0})};
    SolidView far = View();
    far.ViewProj.translate(0, 0, -40);
    ASSERT_TRUE(split.Update(SolidShape::Cylinder, line, true, far));
    EXPECT_EQ(split.FirstCount(), 1u);
    EXPECT_FALSE(split.Update(SolidShape::Cylinder, line, false, far));
    ASSERT_TRUE(split.Update(SolidShape::Cylinder, line, false, View()));
    EXPECT_EQ(split.FirstCount(), 0u);
    EXPECT_EQ(split.SecondCount(), 1u);

    ASSERT_TRUE(split.Update(SolidShape::Cone, list, true, View()));
    EXPECT_EQ(split.FirstCount(), 0u) << "cones have only the ray-cast program";
    EXPECT_EQ(split.SecondCount(), list.size());
}

} // namespace
