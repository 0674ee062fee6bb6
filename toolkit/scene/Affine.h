// Affine.h - a 3 x 4 single-precision affine transform (rotation/scale part plus translation).
#pragma once

#include "Point3F.h"

namespace tk {

// Row-major: M[row][0..2] is the linear part, M[row][3] the translation. Applying it to a
// point p gives M * (p, 1). Cheaper than a 4 x 4 matrix for the thousands of instance
// transforms the renderer builds per frame.
struct Affine {
    float M[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine Translation(float x, float y, float z);
    static Affine Scaling(float x, float y, float z);
    // R = Rz(angles.Y) * Rx(angles.X) * Rz(angles.Z), angles in degrees, right-handed.
    // The innermost turn (Z) is applied first to local coordinates, so it spins an object
    // about its own axis; the outer Y angle turns about the parent's Z like a turntable.
    static Affine Rotation(Point3F angles);

    Point3F Apply(Point3F p) const;       // point: linear part plus translation
    Point3F ApplyLinear(Point3F v) const; // direction: linear part only
    Point3F Column(int c) const { return {M[0][c], M[1][c], M[2][c]}; }
    float Determinant() const;
};

Affine operator*(const Affine& a, const Affine& b);

} // namespace tk
