// Picking.h - which object lies under a window pixel, on the CPU.
//
// Rays go through the same projection the renderer draws with (ViewGeometry), so a pixel
// that shows an object picks that object. No GL is needed: a pick costs a few multiplications
// an object, microseconds for thousands.
#pragma once

#include "ObjectId.h"
#include "ViewGeometry.h"

#include <QVector3D>

#include <optional>

namespace tk {

class Scene;

// A ray in world space from the eye through a window pixel; Direction has unit length.
struct ViewRay {
    QVector3D Origin;
    QVector3D Direction;
};

// A sphere in world space.
struct BoundingSphere {
    QVector3D Centre;
    float Radius = 0.0f;
};

// The ray through window pixel `window` (y from the top of the window, as ProjectToWindow
// gives it), starting on the near plane.
ViewRay RayThroughWindow(const ViewGeometry& view, QPointF window);

// The distance along the ray to the first point of the sphere in front of the ray's origin,
// or nothing when the ray misses it (or the whole sphere lies behind the origin).
std::optional<float> HitDistance(const ViewRay& ray, const BoundingSphere& sphere);

// The sphere an object is drawn within: its shape's box (Width x Height x Depth about its
// position) through its world transform, half the longest side as radius. For a round
// Sphere object that is exactly the drawn sphere.
BoundingSphere BoundsOf(const Scene& scene, ObjectId object);

// Where a sphere appears in the window: its centre's pixel and its radius in pixels at that
// depth. Nothing when its centre lies behind the eye.
struct WindowCircle {
    QPointF Centre;
    float Radius = 0.0f;
};
std::optional<WindowCircle> CircleInWindow(const ViewGeometry& view, const BoundingSphere& sphere);

} // namespace tk
