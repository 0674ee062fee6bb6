#include "SolidDepths.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// How much nearer than the quad a stored depth must be to count: well over the float
// rounding of the GPU's depths (about 1e-7 near 1) and the 24-bit depth step (6e-8), and far
// under what separates a label from the sphere in front of it.
constexpr float kDepthMargin = 4e-6f;

// How far outside the quad's rectangle a pixel centre may lie and still be counted as
// drawn, in pixels: the rasteriser snaps corners to 1/256 of a pixel, and the GPU's float
// arithmetic lands within 1/1000 of ours.
constexpr float kEdgeMargin = 1.0f / 16.0f;

} // namespace

void SolidDepths::Swap(std::vector<float>& depths, QSize size) {
    depths_.swap(depths);
    size_ = size;
    if (size.isEmpty() || depths_.size() < size_t(size.width()) * size_t(size.height()))
        size_ = QSize();
}

bool SolidDepths::Hides(const QMatrix4x4& toClip, std::span<const QVector3D> corners) const {
    if (Empty() || corners.empty())
        return false;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, nearest = 1.0f;
    for (const QVector3D& corner : corners) {
        const QVector4D clip = toClip.map(QVector4D(corner, 1.0f));
        // Wholly in front of the near plane, or it is clipped and its corners say nothing
        // of where it is drawn.
        if (!(clip.w() > 0.0f) || !(clip.z() >= -clip.w()))
            return false;
        const float x = (clip.x() / clip.w() + 1.0f) * 0.5f * float(size_.width());
        const float y = (clip.y() / clip.w() + 1.0f) * 0.5f * float(size_.height());
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
        nearest = std::min(nearest, (clip.z() / clip.w()) * 0.5f + 0.5f);
    }
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)))
        return false;
    // The pixels whose centres (i + 0.5) lie within the rectangle and its margin; clamped
    // first, as a point near the eye's plane lands far off the picture.
    auto first = [](float v, int size) {
        return int(std::ceil(std::clamp(v - kEdgeMargin - 0.5f, -2.0f, float(size) + 2.0f)));
    };
    auto last = [](float v, int size) {
        return int(std::floor(std::clamp(v + kEdgeMargin - 0.5f, -2.0f, float(size) + 2.0f)));
    };
    const int px0 = std::max(first(x0, size_.width()), 0);
    const int px1 = std::min(last(x1, size_.width()), size_.width() - 1);
    const int py0 = std::max(first(y0, size_.height()), 0);
    const int py1 = std::min(last(y1, size_.height()), size_.height() - 1);
    if (px0 > px1 || py0 > py1)
        return false; // no pixel on the picture: left to the other tests
    const float limit = nearest - kDepthMargin;
    for (int y = py0; y <= py1; ++y) {
        const float* row = depths_.data() + size_t(y) * size_t(size_.width());
        for (int x = px0; x <= px1; ++x)
            if (!(row[x] <= limit))
                return false;
    }
    return true;
}

} // namespace tk
