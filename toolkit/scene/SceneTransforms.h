// SceneTransforms.h - where an object stands: local and world transforms from the model.
#pragma once

#include "Affine.h"
#include "ObjectData.h"

namespace tk {

class Scene;

// T(Position) * R(RotationAngle) * S(Scale); the object's Width/Height/Depth are not part
// of it (they size the shape inside the object's frame).
Affine LocalTransform(const ObjectData& data);

// The local transforms of the object and all its ancestors, root first.
Affine WorldTransform(const Scene& scene, const ObjectData& data);

// Depth of the screen object of the given rank among all screen objects (creation order):
// each later one a little nearer.
float ScreenLayer(int rank);

// Whether the object and all its ancestors are visible.
bool EffectivelyVisible(const Scene& scene, const ObjectData& data);

} // namespace tk
