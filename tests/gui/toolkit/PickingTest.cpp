/*
 * Checks the picking geometry in three parts: a ray cast from a window pixel passes back through
 * the world point projected there; HitDistance gives the distance to the near surface of a sphere
 * ahead of a ray; BoundsOf places an object's sphere by its world transform. The ray test uses the
 * camera rig turned off its axes, with and without a 22-pixel strip taken from the window height.
 */
#include "Picking.h"
#include "CameraRigFixture.h"
#include "Scene.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The rig turned away from its start, so that the pick is checked off the axes.
struct Rig : fixture::Rig {
    // Angles of 250, 30 and 10 keep every view axis off the world axes.
    Rig() : fixture::Rig(Point3F(250, 30, 10)) {}
};

TEST(Picking, TheRayThroughAPointsPixelPassesThroughThePoint) {
    Rig rig;
    for (int below : {0, 22}) {
        const ViewGeometry view =
            ComputeViewGeometry(rig.scene, QSize(1306, 765 - below), 90, below);
        for (const QVector3D p :
             {QVector3D(0, 0, 15), QVector3D(20, -10, 0), QVector3D(-25, 25, 30)}) {
            // Projects p to window coordinates and casts back. The ray must pass within a
            // thousandth of its distance from p and must start on the near plane, within 0.3 of
            // the camera.
            const ViewRay ray = RayThroughWindow(view, view.ProjectToWindow(p));
            const QVector3D toPoint = p - ray.Origin;
            const float along = QVector3D::dotProduct(toPoint, ray.Direction);
            EXPECT_GT(along, 0);
            EXPECT_LT((toPoint - along * ray.Direction).length(), 1e-3f * along)
                << p.x() << "," << p.y() << "," << p.z() << " below " << below;
            EXPECT_NEAR((ray.Origin - view.CameraPosition).length(), ViewGeometry::NearPlane, 0.3f);
        }
    }
}

TEST(Picking, HitDistanceIsTheNearSideOfTheSphereInFrontOnly) {
    const ViewRay ray{{0, 0, 0}, {1, 0, 0}};
    struct Case {
        QVector3D centre;
        float radius;
        std::optional<float> expected;
    };
    // The ray runs along +x from the origin. A radius-2 sphere at (10, 1.5, 0) is entered at x =
    // 10 − √(4 − 1.5²) = 10 − √1.75. At y=2.5 the ray misses, and a centre behind the origin gives
    // nothing. With the origin inside the sphere the distance is 0.
    const Case cases[] = {
        {{10, 0, 0}, 2, 8.0f}, // straight ahead
        {{10, 1.5f, 0}, 2, 10 - std::sqrt(1.75f)},
        {{10, 2.5f, 0}, 2, std::nullopt}, // beside the ray
        {{-10, 0, 0}, 2, std::nullopt},   // behind the origin
        {{1, 0, 0}, 2, 0.0f},             // the origin inside it
        {{10, 0, 0}, 0, std::nullopt},    // no size, no hit
    };
    for (const Case& c : cases) {
        const std::optional<float> hit = HitDistance(ray, {c.centre, c.radius});
        ASSERT_EQ(hit.has_value(), c.expected.has_value()) << c.centre.x() << "," << c.centre.y();
        if (hit) {
            EXPECT_NEAR(*hit, *c.expected, 1e-5f);
        }
    }
}

// The parent at x=10 with scale 2 maps the child's local (0, 5, 0) to (10, 10, 0). The longest
// side, 3, halved for a radius and doubled by the scale, gives radius 3.
TEST(Picking, BoundsFollowTheWorldTransformAndTheLongestSide) {
    Scene scene;
    Object parent = scene.Create(ObjectKind::Dummy);
    parent.SetPosition(Point3F(10, 0, 0));
    parent.SetScale(2);
    Object sphere = scene.Create(ObjectKind::Sphere, parent.Id());
    sphere.SetPosition(Point3F(0, 5, 0));
    sphere.SetSize(3, 1, 1);
    const BoundingSphere bounds = BoundsOf(scene, sphere.Id());
    EXPECT_NEAR(bounds.Centre.x(), 10, 1e-5);
    EXPECT_NEAR(bounds.Centre.y(), 10, 1e-5);
    EXPECT_NEAR(bounds.Radius, 3, 1e-5);
}

} // namespace
