#include "Material.h"

namespace tk {

Material::Material(int index, const QString& name, std::function<void()> onChange)
    : index_(index), name_(name), onChange_(std::move(onChange)) {}

void Material::SetTexture(const QImage& image) {
    // A converted image never shares pixels with the caller's; for an image already in this
    // format, copy() detaches explicitly.
    if (image.isNull())
        texture_ = QImage();
    else if (image.format() == QImage::Format_RGBA8888)
        texture_ = image.copy();
    else
        texture_ = image.convertToFormat(QImage::Format_RGBA8888);
    ++textureRevision_;
    onChange_();
}

} // namespace tk
