/*
 * Builds an object's local affine transform from its position, rotation and scale, and composes it
 * with those of its ancestors to give a world transform. The visibility test walks the same parent
 * chain. ScreenLayer turns a screen object's rank into a depth.
 */
#include "SceneTransforms.h"

#include "Scene.h"

#include <algorithm>

namespace tk {

Affine LocalTransform(const ObjectData& data) {
    const Point3F& p = data.Position;
    const Point3F& s = data.Scale;
    // Scaling each column of the rotation gives R * S, so the scale acts along the object's own
    // axes before it is turned.
    Affine a = Affine::Rotation(data.RotationAngle);
    for (int r = 0; r < 3; ++r) {
        a.M[r][0] *= s.X;
        a.M[r][1] *= s.Y;
        a.M[r][2] *= s.Z;
    }
    a.M[0][3] = p.X;
    a.M[1][3] = p.Y;
    a.M[2][3] = p.Z;
    return a;
}

Affine WorldTransform(const Scene& scene, const ObjectData& data) {
    Affine world = LocalTransform(data);
    // The walk stops at the first parent handle that is not alive, so a null or released parent
    // ends the chain.
    for (ObjectId up = data.Parent; scene.IsAlive(up);) {
        const ObjectData& parent = scene.Data(up);
        // The parent goes on the left, so each ancestor's transform applies after its child's.
        world = LocalTransform(parent) * world;
        up = parent.Parent;
    }
    return world;
}

bool EffectivelyVisible(const Scene& scene, const ObjectData& data) {
    if (!data.Visible)
        return false;
    for (ObjectId up = data.Parent; scene.IsAlive(up);) {
        const ObjectData& parent = scene.Data(up);
        if (!parent.Visible)
            return false;
        up = parent.Parent;
    }
    return true;
}

float ScreenLayer(int rank) {
    // Rank 0 gives about 0.999999 and rank 1 about 0.999998, so later objects lie nearer. From
    // rank 999999 on, the value is clamped to 0.
    return std::max(0.0f, 1.0f - float(rank + 1) * 1e-6f);
}

} // namespace tk
