// TextureLimit.h - pictures larger than the GL texture limit are scaled down for the
// texture instead of being refused; the material keeps the full picture.
#pragma once

#include <QImage>

namespace tk {

// The image itself when both sides fit within `limit`; otherwise a smoothly scaled copy
// whose longer side is `limit`, with the aspect ratio kept. A limit below 1 changes nothing.
QImage FitTextureLimit(const QImage& image, int limit);

} // namespace tk
