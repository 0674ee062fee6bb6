#include "SolidPrograms.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

constexpr std::uint8_t DrawnByEither = DrawnByFirst | DrawnBySecond;

struct Vec3 {
    double X, Y, Z;
};

Vec3 Column(const SolidInstance& s, int c) {
    return {s.Row[0][c], s.Row[1][c], s.Row[2][c]};
}

double Length(Vec3 v) {
    return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

double Dot(Vec3 a, Vec3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// The shaders compute in float, we in double: a quantity this close to its threshold, in
// parts of the larger side, may fall either way there.
constexpr double Margin = 1e-3;

bool Near(double a, double b) {
    return std::abs(a - b) <= Margin * std::max(std::abs(a), std::abs(b));
}

// isRound() of shape_choice.glsl with its tolerance scaled by `slack`.
bool RoundWithin(Vec3 c0, Vec3 c1, Vec3 c2, double slack) {
    const double r = Length(c0);
    const double tolerance = 1e-4 * r * slack;
    return r > 0.0 && std::abs(Length(c1) - r) <= tolerance &&
           std::abs(Length(c2) - r) <= tolerance && std::abs(Dot(c0, c1)) <= tolerance * r &&
           std::abs(Dot(c0, c2)) <= tolerance * r && std::abs(Dot(c1, c2)) <= tolerance * r;
}

struct Clip {
    double X, Y, W;
};

Clip Project(const QMatrix4x4& m, Vec3 p) {
    auto row = [&](int r) {
        return double(m(r, 0)) * p.X + double(m(r, 1)) * p.Y + double(m(r, 2)) * p.Z +
               double(m(r, 3));
    };
    return {row(0), row(1), row(3)};
}

} // namespace

std::uint8_t ChooseSphereProgram(const SolidInstance& sphere) {
    const Vec3 c0 = Column(sphere, 0), c1 = Column(sphere, 1), c2 = Column(sphere, 2);
    // Sizes whose squares vanish in float are judged differently there.
    if (Length(c0) < 1e-15)
        return DrawnByEither;
    if (RoundWithin(c0, c1, c2, 0.5))
        return DrawnByFirst;
    if (!RoundWithin(c0, c1, c2, 2.0))
        return DrawnBySecond;
    return DrawnByEither;
}

// barGeometry() of shape_choice.glsl: a ribbon (first program) when at most ThickPixels
// wide and longer on screen than wide, otherwise ray-cast; nothing when wholly behind the
// eye.
std::uint8_t ChooseCylinderProgram(const SolidInstance& cylinder, const SolidView& view) {
    constexpr double ThickPixels = 4.0, WMin = 1e-3;
    const Vec3 c0 = Column(cylinder, 0), c1 = Column(cylinder, 1), c2 = Column(cylinder, 2);
    const Vec3 t = Column(cylinder, 3);
    const Clip a = Project(view.ViewProj, {t.X - 0.5 * c2.X, t.Y - 0.5 * c2.Y, t.Z - 0.5 * c2.Z});
    const Clip b = Project(view.ViewProj, {t.X + 0.5 * c2.X, t.Y + 0.5 * c2.Y, t.Z + 0.5 * c2.Z});
    if (a.W < 0.5 * WMin && b.W < 0.5 * WMin)
        return DrawnByNone;
    // An end near or behind the eye is cut there; rare enough to leave to the GPU.
    if (std::min(a.W, b.W) < 0.05)
        return DrawnByEither;
    const double radius = 0.5 * std::max(Length(c0), Length(c1));
    const double pixelSize = double(view.PixelSize);
    const double widest = 2.0 * std::max(radius / (pixelSize * a.W), radius / (pixelSize * b.W));
    const double dx = (b.X / b.W - a.X / a.W) * 0.5 * view.ViewportPx.width();
    const double dy = (b.Y / b.W - a.Y / a.W) * 0.5 * view.ViewportPx.height();
    const double lengthPx = std::sqrt(dx * dx + dy * dy);
    if (Near(widest, ThickPixels) || Near(lengthPx, widest))
        return DrawnByEither;
    return widest > ThickPixels || lengthPx < widest ? DrawnBySecond : DrawnByFirst;
}

bool SolidSplit::Update(SolidShape shape, const std::vector<SolidInstance>& list, bool listChanged,
                        const SolidView& view) {
    scratch_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        switch (shape) {
        case SolidShape::Sphere:
            scratch_[i] = ChooseSphereProgram(list[i]);
            break;
        case SolidShape::Cylinder:
            scratch_[i] = ChooseCylinderProgram(list[i], view);
            break;
        case SolidShape::Cone: // ray-cast only
            scratch_[i] = DrawnBySecond;
            break;
        }
    }
    if (valid_ && !listChanged && scratch_ == choices_)
        return false;
    choices_.swap(scratch_);
    valid_ = true;
    instances_.clear();
    for (size_t i = 0; i < list.size(); ++i)
        if (choices_[i] & DrawnByFirst)
            instances_.push_back(list[i]);
    first_ = instances_.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (choices_[i] & DrawnBySecond)
            instances_.push_back(list[i]);
    return true;
}

} // namespace tk
