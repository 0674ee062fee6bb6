/*
 * Finds what lies under a window pixel by casting a world-space ray back through the inverse of
 * the view's projection and view matrices, then testing it against a bounding sphere per object.
 * BoundsOf derives each sphere from the object's box and world transform, and HitDistance
 * intersects a ray from RayThroughWindow with it. CircleInWindow gives the same sphere's footprint
 * in window pixels.
 */
#include "Picking.h"

#include "Scene.h"
#include "SceneTransforms.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

QVector3D ToQt(Point3F p) {
    return QVector3D(p.X, p.Y, p.Z);
}

float Length(Point3F v) {
    return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

} // namespace

ViewRay RayThroughWindow(const ViewGeometry& view, QPointF window) {
    // Maps window pixels to normalized device coordinates -1..1. For example, x 400 in an 800-wide
    // view gives 0. The y is flipped because window y grows downward, and WindowOffset is removed
    // first.
    const double x = 2.0 * window.x() / view.ViewSize.width() - 1.0;
    const double y = 1.0 - 2.0 * (window.y() - view.WindowOffset) / view.ViewSize.height();
    const QMatrix4x4 toWorld = (view.Projection * view.View).inverted();
    // Unprojecting z = -1 and z = +1 gives the points on the near and far planes under that pixel.
    const QVector3D nearPoint = toWorld.map(QVector3D(float(x), float(y), -1.0f));
    const QVector3D farPoint = toWorld.map(QVector3D(float(x), float(y), 1.0f));
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

// Solves |o + t d - c|^2 = r^2 for the smaller t that is not behind the origin.
std::optional<float> HitDistance(const ViewRay& ray, const BoundingSphere& sphere) {
    const QVector3D toCentre = sphere.Centre - ray.Origin;
    const float along = QVector3D::dotProduct(toCentre, ray.Direction);
    // The squared distance from the sphere's centre to the ray's line; more than r² means a miss.
    const float apart2 = toCentre.lengthSquared() - along * along;
    const float r2 = sphere.Radius * sphere.Radius;
    // The negated test also rejects a NaN radius, not only zero or negative ones.
    if (!(sphere.Radius > 0.0f) || apart2 > r2)
        return std::nullopt;
    const float half = std::sqrt(r2 - apart2);
    // The far intersection lies behind the origin, so the whole sphere does.
    if (along + half < 0.0f)
        return std::nullopt;
    // Clamped to 0 when the origin is inside the sphere. For example, a centre 5 ahead with radius
    // 1 gives along 5 and half 1, so the result is 4.
    return std::max(along - half, 0.0f);
}

BoundingSphere BoundsOf(const Scene& scene, ObjectId object) {
    const ObjectData& data = scene.Data(object);
    const Affine world = WorldTransform(scene, data);
    const float extent[3] = {data.Width, data.Height, data.Depth};
    float radius = 0.0f;
    for (int k = 0; k < 3; ++k)
        radius = std::max(radius, 0.5f * std::abs(extent[k]) * Length(world.Column(k)));
    return {ToQt(world.Apply({0, 0, 0})), radius};
}

std::optional<WindowCircle> CircleInWindow(const ViewGeometry& view, const BoundingSphere& sphere) {
    bool inFront = false;
    const QPointF centre = view.ProjectToWindow(sphere.Centre, &inFront);
    // Eye space looks down -z, so the depth in front of the eye is the negated z.
    const float depth = -view.View.map(sphere.Centre).z();
    if (!inFront || depth <= 0.0f || view.PixelSizeAtUnitDistance <= 0.0f)
        return std::nullopt;
    // Pixel radius is the world radius over the world size of one pixel at that depth.
    return WindowCircle{centre, sphere.Radius / (depth * view.PixelSizeAtUnitDistance)};
}

} // namespace tk
