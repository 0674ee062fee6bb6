// PictureCompleteness.h - does a picture file hold all of its pixels?
//
// Qt's readers of BMP, JPEG, GIF and XBM pictures fill whatever a cut-off file lacks
// with made-up pixels and report success, so a map could silently show half a picture.
// The end of each of these formats is easy to recognise; this checks it before the
// picture is decoded. PNG, PPM, ICO and XPM readers already fail on a short file.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace orvanta {

// Empty when the file of the given Qt image format ("bmp", "jpeg", ...) ends where its
// format says it must; otherwise why it does not. The device's position is restored.
QString MissingPictureEnd(QIODevice& file, const QByteArray& format);

} // namespace orvanta
