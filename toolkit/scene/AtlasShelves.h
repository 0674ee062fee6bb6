// AtlasShelves.h - the coverage image of an atlas and the shelf packing of its cells.
//
// Cells fill rows ("shelves") left to right; a new shelf starts below the tallest cell of the
// last one; the image doubles in height when full, up to a limit. The glyph atlas and the
// label atlas both pack this way.
#pragma once

#include <QImage>
#include <QRect>

namespace tk {

class AtlasShelves {
  public:
    AtlasShelves(int width, int startHeight, int maxHeight);

    // The top-left `space` of a free cell, or an empty rect when it is wider than the image or
    // the image can grow no more.
    QRect Allocate(QSize space);
    // An empty image of the starting height, no shelves.
    void Clear();

    QImage& Image() { return image_; } // Format_Alpha8
    const QImage& Image() const { return image_; }
    // Moves whenever the image changes: it grew, was cleared or was Touch()ed after drawing.
    quint64 Revision() const { return revision_; }
    void Touch() { ++revision_; }

  private:
    bool Grow();

    int startHeight_;
    int maxHeight_;
    QImage image_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    quint64 revision_ = 0;
};

} // namespace tk
