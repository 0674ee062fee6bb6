#include "ViewGeometry.h"
#include "CameraRigFixture.h"
#include "Scene.h"
#include "SceneTransforms.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

void ExpectNear(Point3F actual, Point3F expected, const char* what) {
    EXPECT_NEAR(actual.X, expected.X, 1e-5) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-5) << what;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-5) << what;
}

// The viewer's start rig, with where a point lands in the window.
struct Rig : fixture::Rig {
    QPointF At(QVector3D p, QSize size = QSize(1306, 855), int offset = 0) const {
        return ComputeViewGeometry(scene, size, offset).ProjectToWindow(p);
    }
};

} // namespace

TEST(Rotation, YTurnsAboutWorldZAndZSpinsTheLocalAxis) {
    struct Case {
        Point3F angles;
        Point3F local, world;
    };
    const Case cases[] = {
        {Point3F(90, 0, 0), {0, 1, 0}, {0, 0, 1}},    // X: about x, right-handed
        {Point3F(0, 90, 0), {1, 0, 0}, {0, 1, 0}},    // Y: about world z (turntable)
        {Point3F(0, 0, 90), {1, 0, 0}, {0, 1, 0}},    // Z alone: about z
        {Point3F(90, 90, 0), {0, 0, 1}, {1, 0, 0}},   // tilt first, then the turntable
        {Point3F(90, 0, 90), {1, 0, 0}, {0, 0, 1}},   // Z applies first, then X
        {Point3F(270, 0, 0), {0, 0, 1}, {0, 1, 0}},   // the start rig looks along +y
        {Point3F(0, 180, 270), {1, 0, 0}, {0, 1, 0}}, // the map plane under the grid
    };
    for (const Case& c : cases)
        ExpectNear(Affine::Rotation(c.angles).Apply(c.local), c.world, "rotation");
}

TEST(ViewGeometry, StartViewLooksAlongYWithXRightAndZUp) {
    Rig rig;
    const ViewGeometry g = ComputeViewGeometry(rig.scene, QSize(1306, 855), 0);
    EXPECT_NEAR(g.CameraPosition.x(), 0, 1e-4);
    EXPECT_NEAR(g.CameraPosition.y(), -70, 1e-4);
    EXPECT_NEAR(g.CameraPosition.z(), 15, 1e-4);
    const QPointF centre = rig.At({0, 0, 15});
    EXPECT_NEAR(centre.x(), 653, 0.01);
    EXPECT_NEAR(centre.y(), 427.5, 0.01);
    EXPECT_GT(rig.At({10, 0, 15}).x(), centre.x() + 50) << "+x to the right";
    EXPECT_LT(rig.At({0, 0, 25}).y(), centre.y() - 50) << "+z up";
    // Vertical angle of view 45: a point tan(22.5) * 70 above the aim point is at the top.
    EXPECT_NEAR(rig.At({0, 0, float(15 + 70 * std::tan(M_PI / 8))}).y(), 0, 0.05);
}

TEST(ViewGeometry, RigAnglesTurnTheViewAsDescribed) {
    struct Case {
        Point3F rig;
        QVector3D point;
        double dx, dy; // expected direction on screen from the centre (y down)
    };
    const Case cases[] = {
        {Point3F(180, 0, 0), {0, 10, 15}, 0, -1},  // straight down: +y up on screen
        {Point3F(180, 0, 0), {10, 0, 15}, 1, 0},   // and +x right
        {Point3F(270, 90, 0), {0, 10, 15}, 1, 0},  // turntable: +y came to the right
        {Point3F(270, 0, 90), {10, 0, 15}, 0, -1}, // Z turns the picture: +x now up
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.dummy.SetRotationAngle(c.rig);
        const QPointF centre = rig.At({0, 0, 15});
        const QPointF p = rig.At(c.point);
        const QPointF d = (p - centre) / std::hypot(p.x() - centre.x(), p.y() - centre.y());
        EXPECT_NEAR(d.x(), c.dx, 1e-3) << c.rig.X << "," << c.rig.Y << "," << c.rig.Z;
        EXPECT_NEAR(d.y(), c.dy, 1e-3) << c.rig.X << "," << c.rig.Y << "," << c.rig.Z;
    }
}

TEST(ViewGeometry, OffsetViewShowsTheLowerPartOfTheFullWindowPicture) {
    Rig rig;
    rig.dummy.SetRotationAngle(Point3F(250, 30, 10));
    const QVector3D points[] = {{0, 0, 0}, {25, 25, 0}, {-25, 10, 30}, {3, -20, 8}};
    for (const QVector3D& p : points) {
        const QPointF full = rig.At(p, QSize(1306, 855), 0);
        const QPointF strip = rig.At(p, QSize(1306, 765), 90);
        EXPECT_NEAR(strip.x(), full.x(), 1e-2);
        EXPECT_NEAR(strip.y(), full.y(), 1e-2);
    }
}

// A strip over the view's bottom cuts the picture off; nothing in it moves.
TEST(ViewGeometry, RowsBelowTheViewLeaveThePictureWhereItWas) {
    Rig rig;
    rig.dummy.SetRotationAngle(Point3F(250, 30, 10));
    const QVector3D points[] = {{0, 0, 0}, {25, 25, 0}, {-25, 10, 30}, {3, -20, 8}};
    for (const QVector3D& p : points) {
        const ViewGeometry whole = ComputeViewGeometry(rig.scene, QSize(1306, 765), 90);
        const ViewGeometry cut = ComputeViewGeometry(rig.scene, QSize(1306, 743), 90, 22);
        EXPECT_NEAR(cut.ProjectToWindow(p).x(), whole.ProjectToWindow(p).x(), 1e-2);
        EXPECT_NEAR(cut.ProjectToWindow(p).y(), whole.ProjectToWindow(p).y(), 1e-2);
        EXPECT_EQ(cut.PixelSizeAtUnitDistance, whole.PixelSizeAtUnitDistance);
    }
}

TEST(SceneTransforms, ChildrenFollowTheirParents) {
    Scene scene;
    Object grid = scene.Create(ObjectKind::Grid3D);
    Object plane = scene.Create(ObjectKind::Plane, grid.Id());
    plane.SetPosition(Point3F(0, 0, -0.01));
    plane.SetRotationAngle(Point3F(0, 180, 270));
    plane.SetSize(50, 50, 0.001f);
    grid.SetPositionZ(2);
    // Texture pixel (0,0) sits at local (+W/2, -H/2): scene (+25, +25) under the grid.
    const Affine world = WorldTransform(scene, plane.Data());
    ExpectNear(world.Apply({25, -25, 0}), {25, 25, 1.99f}, "top-left pixel");
    ExpectNear(world.ApplyLinear({-1, 0, 0}), {0, -1, 0}, "columns run towards -y");
    ExpectNear(world.ApplyLinear({0, 1, 0}), {-1, 0, 0}, "rows run towards -x");
    grid.SetVisible(false);
    EXPECT_FALSE(EffectivelyVisible(scene, plane.Data()));
}
