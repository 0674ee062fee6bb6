// SolidDepths.h - the depth buffer as the solids left it, to leave out texts that would only
// draw hidden pixels.
//
// Texts are drawn after the solids and write no depth. In a crowded scene most glyphs stand
// behind spheres and lines, and a software rasteriser pays nearly as much for a glyph whose
// every pixel then fails the depth test as for one that shows. A glyph quad whose nearest
// point is farther than the depth stored at every pixel it would draw draws nothing: leaving
// it out changes no pixel. The test is exact up to small margins for the GPU's float rounding
// (of depths, and of where an edge falls between pixel centres), and it only ever errs by
// keeping a quad.
#pragma once

#include <QMatrix4x4>
#include <QSize>
#include <QVector3D>

#include <span>
#include <vector>

namespace tk {

class SolidDepths {
  public:
    // Takes `depths`: size.width() * size.height() window depths (0 near .. 1 far), rows from
    // the bottom, as glReadPixels gives them. `depths` gets the buffer held before, so a
    // caller that reads every frame goes on reusing two buffers. Too few values: empty.
    void Swap(std::vector<float>& depths, QSize size);
    void Clear() { size_ = QSize(); }
    bool Empty() const { return size_.isEmpty(); }

    // Whether what lies inside the convex hull of these world points, seen through `toClip`
    // (world -> clip), lies wholly behind the stored depths where it would be drawn: the
    // corners of a flat quad, or of a box around a solid.
    bool Hides(const QMatrix4x4& toClip, std::span<const QVector3D> corners) const;

  private:
    QSize size_;
    std::vector<float> depths_;
};

} // namespace tk
