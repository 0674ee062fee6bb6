/*
 * Packs rectangles into an Alpha8 image shelf by shelf. Allocate starts a new shelf when a cell is
 * too wide for what is left of the current one. It then calls Grow until the cell fits in height.
 * Grow doubles the height and keeps the pixels drawn so far. Every replacement of the image raises
 * the revision.
 */
#include "AtlasShelves.h"

#include <QPainter>

#include <algorithm>

namespace tk {

AtlasShelves::AtlasShelves(int width, int startHeight, int maxHeight)
    : startHeight_(startHeight), maxHeight_(maxHeight),
      image_(width, startHeight, QImage::Format_Alpha8) {
    image_.fill(0);
}

void AtlasShelves::Clear() {
    // The width stays, but any grown height is dropped.
    image_ = QImage(image_.width(), startHeight_, QImage::Format_Alpha8);
    image_.fill(0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++revision_;
}

QRect AtlasShelves::Allocate(QSize space) {
    if (space.width() > image_.width())
        return QRect();
    if (shelfX_ + space.width() > image_.width()) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // A loop, since one doubling may not be enough: at height 512 with shelfY 1000, a 20-pixel
    // cell needs two doublings, to 2048.
    while (shelfY_ + space.height() > image_.height())
        if (!Grow())
            return QRect();
    const QRect cell(QPoint(shelfX_, shelfY_), space);
    shelfX_ += space.width();
    shelfHeight_ = std::max(shelfHeight_, space.height());
    return cell;
}

bool AtlasShelves::Grow() {
    if (image_.height() * 2 > maxHeight_)
        return false;
    QImage taller(image_.width(), image_.height() * 2, QImage::Format_Alpha8);
    taller.fill(0);
    QPainter painter(&taller);
    // Source mode copies the alpha as it is rather than blending it onto the zero fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = taller;
    ++revision_;
    return true;
}

} // namespace tk
