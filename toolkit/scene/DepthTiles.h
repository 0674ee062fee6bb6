// DepthTiles.h - the depth buffer as the solids left it, kept as the farthest depth of each
// small tile, to leave out texts that would only draw hidden pixels.
//
// Texts are drawn after the solids and write no depth. In a crowded scene most glyphs stand
// behind spheres and lines, and a software rasteriser pays nearly as much for a glyph whose
// every pixel then fails the depth test as for one that shows. A glyph quad whose nearest
// point is farther than the farthest depth stored anywhere under it draws nothing: leaving it
// out changes no pixel. The test is exact up to a small margin for the GPU's float rounding,
// and it only ever errs by keeping a quad.
#pragma once

#include <QMatrix4x4>
#include <QSize>
#include <QVector3D>

#include <span>
#include <vector>

namespace tk {

class DepthTiles {
  public:
    static constexpr int TilePixels = 2; // framebuffer pixels a side

    // `depth`: the framebuffer's window depths (0 near .. 1 far), rows from the bottom, as
    // glReadPixels gives them; size.width() * size.height() values.
    void Build(std::span<const float> depth, QSize size);
    void Clear() { columns_ = rows_ = 0; }
    bool Empty() const { return columns_ == 0; }

    // Whether what lies inside the convex hull of these world points, seen through `toClip`
    // (world -> clip), lies wholly behind the stored depths where it would be drawn: the
    // corners of a flat quad, or of a box around a solid.
    bool Hides(const QMatrix4x4& toClip, std::span<const QVector3D> corners) const;

  private:
    QSize size_;
    int columns_ = 0, rows_ = 0;
    std::vector<float> farthest_; // per tile, rows from the bottom
};

} // namespace tk
