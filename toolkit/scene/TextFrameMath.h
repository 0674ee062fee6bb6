// TextFrameMath.h - where a text record puts its natural box, with the frame it refers to.
#pragma once

#include "Point3F.h"
#include "TextLists.h"

#include <cmath>

namespace tk::textmath {

inline Point3F Column(const TextFrame& f, int c) {
    return {f.Row[0][c], f.Row[1][c], f.Row[2][c]};
}

inline Point3F Cross(Point3F a, Point3F b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline float Dot(Point3F a, Point3F b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

inline Point3F FrameApply(const TextFrame& f, Point3F v) {
    return {f.Row[0][0] * v.X + f.Row[0][1] * v.Y + f.Row[0][2] * v.Z,
            f.Row[1][0] * v.X + f.Row[1][1] * v.Y + f.Row[1][2] * v.Z,
            f.Row[2][0] * v.X + f.Row[2][1] * v.Y + f.Row[2][2] * v.Z};
}

// The record's transform applied to a point of the natural box.
inline Point3F Place(const TextRecord& r, const TextFrame& f, float x, float y) {
    const Point3F local{(x * r.Box[0] + r.Box[2]) * r.Scale[0],
                        (y * r.Box[1] + r.Box[3]) * r.Scale[1], r.BoxZ[0] * r.Scale[2]};
    const Point3F w = FrameApply(f, local);
    return {r.Position[0] + w.X, r.Position[1] + w.Y, r.Position[2] + w.Z};
}

// Whether the side of the text that is drawn (the one looking to local -z) faces `toEye`.
// A flat text (a zero scale) shows no side.
inline bool FacesEye(const TextRecord& r, const TextFrame& f, Point3F toEye) {
    const Point3F across = Cross(Column(f, 0), Column(f, 1));
    const float det = Dot(across, Column(f, 2)) * r.Scale[0] * r.Scale[1] * r.Scale[2];
    const float s = r.Scale[0] * r.Scale[1] * (det < 0 ? 1.0f : -1.0f);
    const Point3F normal{across.X * s, across.Y * s, across.Z * s};
    if (normal.X == 0 && normal.Y == 0 && normal.Z == 0)
        return false;
    return Dot(normal, toEye) > 0;
}

} // namespace tk::textmath
