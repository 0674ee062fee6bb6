/*
 * Builds the camera's view and projection matrices from the scene and projects world points to
 * window pixels. ChooseCamera picks the camera, FrameOf turns its world transform (and a live
 * target, if any) into unit axes and a position, and ComputeViewGeometry turns those into a GL
 * view matrix and an off-centre frustum that covers only the view's band of the full window. With
 * no camera at all, the default frame sits at the origin looking along +z.
 */
#include "ViewGeometry.h"

#include "Scene.h"
#include "SceneTransforms.h"

#include <cmath>
#include <numbers>

namespace tk {

namespace {

QVector3D ToQt(Point3F v) {
    return QVector3D(v.X, v.Y, v.Z);
}

ObjectId ChooseCamera(const Scene& scene) {
    if (scene.IsAlive(scene.ActiveCamera()))
        return scene.ActiveCamera();
    ObjectId first;
    // The walk goes on over every camera, but only the first one reported is kept.
    scene.ForEachOfKind(ObjectKind::Camera, [&](ObjectId id, const ObjectData&) {
        if (first.IsNull())
            first = id;
    });
    return first;
}

// Camera frame in world space: right (+x), down (+y) and forward (+z) unit vectors.
struct CameraFrame {
    QVector3D Position;
    QVector3D Right{1, 0, 0};
    QVector3D Down{0, 1, 0};
    QVector3D Forward{0, 0, 1};
    float AngleOfView = 45.0f;
};

CameraFrame FrameOf(const Scene& scene, ObjectId camera) {
    CameraFrame frame;
    if (camera.IsNull())
        return frame;
    const ObjectData& data = scene.Data(camera);
    const Affine world = WorldTransform(scene, data);
    frame.Position = ToQt(world.Apply({0, 0, 0}));
    frame.Right = ToQt(world.Column(0)).normalized();
    frame.Down = ToQt(world.Column(1)).normalized();
    frame.Forward = ToQt(world.Column(2)).normalized();
    frame.AngleOfView = data.Camera.AngleOfView;
    // Forward aims at the target, and right is down × forward, so the camera keeps its own down as
    // far as it can. If the target sits on the camera (forward null) or lies along the down axis
    // (right near zero), the transform's axes stay.
    if (scene.IsAlive(data.Camera.Target)) {
        const ObjectData& target = scene.Data(data.Camera.Target);
        const QVector3D aim = ToQt(WorldTransform(scene, target).Apply({0, 0, 0}));
        const QVector3D forward = (aim - frame.Position).normalized();
        const QVector3D right = QVector3D::crossProduct(frame.Down, forward);
        if (!forward.isNull() && right.length() > 1e-4f) {
            frame.Forward = forward;
            frame.Right = right.normalized();
            frame.Down = QVector3D::crossProduct(forward, frame.Right);
        }
    }
    return frame;
}

} // namespace

ViewGeometry ComputeViewGeometry(const Scene& scene, QSize viewSize, int windowOffset,
                                 int rowsBelow) {
    ViewGeometry g;
    g.ViewSize = QSize(std::max(viewSize.width(), 1), std::max(viewSize.height(), 1));
    g.WindowOffset = std::max(windowOffset, 0);
    g.RowsBelow = std::max(rowsBelow, 0);
    const CameraFrame cam = FrameOf(scene, ChooseCamera(scene));
    g.CameraPosition = cam.Position;

    // GL eye space looks along -z with +y up: rows are right, up (= -down), back.
    const QVector3D up = -cam.Down;
    const QVector3D back = -cam.Forward;
    g.View = QMatrix4x4(cam.Right.x(), cam.Right.y(), cam.Right.z(), 0, //
                        up.x(), up.y(), up.z(), 0,                      //
                        back.x(), back.y(), back.z(), 0,                //
                        0, 0, 0, 1);
    g.View.translate(-cam.Position);

    const float fullHeight = float(g.ViewSize.height() + g.WindowOffset + g.RowsBelow);
    const float aspect = float(g.ViewSize.width()) / fullHeight;
    float angle = std::isfinite(cam.AngleOfView) ? cam.AngleOfView : 45.0f;
    angle = std::clamp(angle, 1.0f, 179.0f);
    const float tanHalf = float(std::tan(angle * std::numbers::pi / 360.0));
    const float top = ViewGeometry::NearPlane * tanHalf;
    // Example: view 600 rows, offset 100, no rows below gives fullHeight 700 and coveredTop = top
    // * 5/7. The span from -top to 5/7 top is 12/7 of top, which is 600/700 of the full 2 * top.
    const float coveredTop = top * (1.0f - 2.0f * float(g.WindowOffset) / fullHeight);
    // Without rows below this is exactly -top, so the picture is the one it always was.
    const float coveredBottom =
        g.RowsBelow == 0 ? -top : -top * (1.0f - 2.0f * float(g.RowsBelow) / fullHeight);
    g.Projection.frustum(-top * aspect, top * aspect, coveredBottom, coveredTop,
                         ViewGeometry::NearPlane, ViewGeometry::FarPlane);
    // A pixel uses the full-window height, because the frustum is a slice of the full-window one.
    g.PixelSizeAtUnitDistance = 2.0f * tanHalf / fullHeight;

    // Window pixels: x right, y down, z into the screen; the eye sits in front (at -z).
    const float viewBottom = float(g.WindowOffset + g.ViewSize.height());
    // Flips y and z so that window pixels (y down, z into the screen) become GL eye space. The
    // ortho then spans the negated rows WindowOffset..viewBottom.
    g.ScreenView = QMatrix4x4(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1);
    g.ScreenProjection.ortho(0.0f, float(g.ViewSize.width()), -viewBottom, -float(g.WindowOffset),
                             -10000.0f, 10000.0f);
    return g;
}

QPointF ViewGeometry::ProjectToWindow(const QVector3D& world, bool* inFront) const {
    const QVector4D clip = Projection * View * QVector4D(world, 1.0f);
    if (inFront)
        *inFront = clip.w() > 0.0f;
    // A w near zero becomes a tiny positive value so that the division stays finite. inFront has
    // already been taken from the sign of the real w.
    const float w = std::abs(clip.w()) > 1e-12f ? clip.w() : 1e-12f;
    const double x = (clip.x() / w + 1.0) * 0.5 * ViewSize.width();
    const double y = (1.0 - clip.y() / w) * 0.5 * ViewSize.height();
    return QPointF(x, y + WindowOffset);
}

} // namespace tk
