/*
 * Keeps fitting images as they are and scales others into a limit-sized square: 4000x2000 at limit
 * 1024 gives 1024x512.
 */
#include "TextureLimit.h"

namespace tk {

QImage FitTextureLimit(const QImage& image, int limit) {
    if (limit < 1 || (image.width() <= limit && image.height() <= limit))
        return image;
    return image.scaled(QSize(limit, limit), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace tk
