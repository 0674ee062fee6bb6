#include "DepthTiles.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// How much nearer than the quad a stored depth must be to count: well over the float
// rounding of the GPU's depths (about 1e-7 near 1) and the 24-bit depth step (6e-8), and far
// under what separates a label from the sphere in front of it.
constexpr float kDepthMargin = 4e-6f;

} // namespace

void DepthTiles::Build(std::span<const float> depth, QSize size) {
    Clear();
    if (size.isEmpty() || depth.size() < size_t(size.width()) * size_t(size.height()))
        return;
    size_ = size;
    columns_ = (size.width() + TilePixels - 1) / TilePixels;
    rows_ = (size.height() + TilePixels - 1) / TilePixels;
    farthest_.assign(size_t(columns_) * size_t(rows_), 0.0f);
    for (int y = 0; y < size.height(); ++y) {
        const float* row = depth.data() + size_t(y) * size_t(size.width());
        float* tiles = farthest_.data() + size_t(y / TilePixels) * size_t(columns_);
        for (int x = 0; x < size.width(); ++x) {
            float& tile = tiles[x / TilePixels];
            tile = std::max(tile, row[x]);
        }
    }
}

bool DepthTiles::Hides(const QMatrix4x4& toClip, std::span<const QVector3D> corners) const {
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
    // Every pixel whose centre may lie inside, one more on each side (clamped first: a point
    // near the eye's plane lands far off the picture).
    auto pixel = [](float v, int size) {
        return int(std::floor(std::clamp(v, -4.0f, float(size) + 4.0f)));
    };
    const int px0 = std::max(pixel(x0, size_.width()) - 1, 0);
    const int px1 = std::min(pixel(x1, size_.width()) + 1, size_.width() - 1);
    const int py0 = std::max(pixel(y0, size_.height()) - 1, 0);
    const int py1 = std::min(pixel(y1, size_.height()) + 1, size_.height() - 1);
    if (px0 > px1 || py0 > py1)
        return false; // off the picture: left to the other tests
    const float limit = nearest - kDepthMargin;
    for (int ty = py0 / TilePixels; ty <= py1 / TilePixels; ++ty) {
        const float* row = farthest_.data() + size_t(ty) * size_t(columns_);
        for (int tx = px0 / TilePixels; tx <= px1 / TilePixels; ++tx)
            if (!(row[tx] <= limit))
                return false;
    }
    return true;
}

} // namespace tk
