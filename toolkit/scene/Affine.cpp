/*
 * Builds and combines 3x4 affine transforms. The factories start from the identity and fill in a
 * translation, a scale or an Euler rotation. operator* composes two transforms as if each had a
 * bottom row (0, 0, 0, 1), and Apply and ApplyLinear map points and directions. Rotation takes its
 * sines and cosines from SinCos, so quarter turns come out exact.
 */
#include "Affine.h"

#include <cmath>
#include <numbers>

namespace tk {

namespace {

// Sine and cosine of an angle in degrees, exact at multiples of 90 so that the fixed turns
// of the scene (90, 180, 270) give clean axes rather than 1e-16 residues.
void SinCos(double degrees, double& s, double& c) {
    const double turns = degrees / 90.0;
    // Infinity equals its own floor, so isfinite keeps it, and NaN, away from the table and sends
    // them to sin and cos.
    if (turns == std::floor(turns) && std::isfinite(turns)) {
        // The double fmod maps negative turns into 0..3: -90 degrees is -1 turn, fmod gives -1,
        // adding 4 gives 3, and quarter 3 has sine -1 and cosine 0.
        const int quarter = int(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        static const double sines[4] = {0, 1, 0, -1};
        static const double cosines[4] = {1, 0, -1, 0};
        s = sines[quarter];
        c = cosines[quarter];
        return;
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    s = std::sin(radians);
    c = std::cos(radians);
}

} // namespace

Affine Affine::Translation(float x, float y, float z) {
    Affine a;
    a.M[0][3] = x;
    a.M[1][3] = y;
    a.M[2][3] = z;
    return a;
}

Affine Affine::Scaling(float x, float y, float z) {
    Affine a;
    a.M[0][0] = x;
    a.M[1][1] = y;
    a.M[2][2] = z;
    return a;
}

Affine Affine::Rotation(Point3F angles) {
    double sy, cy, sx, cx, sz, cz;
    SinCos(angles.Y, sy, cy);
    SinCos(angles.X, sx, cx);
    SinCos(angles.Z, sz, cz);
    // Rz(Y) * Rx(X) * Rz(Z), multiplied out.
    const double m[3][3] = {
        {cy * cz - sy * cx * sz, -cy * sz - sy * cx * cz, sy * sx},
        {sy * cz + cy * cx * sz, -sy * sz + cy * cx * cz, -cy * sx},
        {sx * sz, sx * cz, cx},
    };
    // The product is formed in double and rounded to float once per entry.
    Affine a;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a.M[r][c] = float(m[r][c]);
    return a;
}

Point3F Affine::Apply(Point3F p) const {
    return {M[0][0] * p.X + M[0][1] * p.Y + M[0][2] * p.Z + M[0][3],
            M[1][0] * p.X + M[1][1] * p.Y + M[1][2] * p.Z + M[1][3],
            M[2][0] * p.X + M[2][1] * p.Y + M[2][2] * p.Z + M[2][3]};
}

Point3F Affine::ApplyLinear(Point3F v) const {
    return {M[0][0] * v.X + M[0][1] * v.Y + M[0][2] * v.Z,
            M[1][0] * v.X + M[1][1] * v.Y + M[1][2] * v.Z,
            M[2][0] * v.X + M[2][1] * v.Y + M[2][2] * v.Z};
}

// Only the linear part counts; the translation has no effect, and a negative result means the
// transform mirrors.
float Affine::Determinant() const {
    return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
           M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
           M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
}

Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = a.M[i][0] * b.M[0][j] + a.M[i][1] * b.M[1][j] + a.M[i][2] * b.M[2][j];
            // (a * b) p = a (b p): b's translation passes through a's linear part and then a's own
            // translation is added.
            if (j == 3)
                sum += a.M[i][3];
            r.M[i][j] = sum;
        }
    }
    return r;
}

} // namespace tk
