#include "PictureCompleteness.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace orvanta {

namespace {

// How much of the file's end is looked at for an end marker.
constexpr qint64 TailBytes = 1024;

quint32 LittleEndian32(const QByteArray& bytes, int at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

quint16 LittleEndian16(const QByteArray& bytes, int at) {
    return quint16(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                               << 8);
}

// The bytes an uncompressed BMP needs: its pixel offset plus one padded row per line.
// For compressed BMPs the header's image size is what must be there.
qint64 BmpBytesNeeded(const QByteArray& head) {
    if (head.size() < 30)
        return 0; // too short to say; Qt's reader refuses it
    const qint64 offset = LittleEndian32(head, 10);
    const quint32 infoSize = LittleEndian32(head, 14);
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) { // the old OS/2 header
        width = LittleEndian16(head, 18);
        height = LittleEndian16(head, 20);
        bitsPerPixel = LittleEndian16(head, 24);
    } else if (head.size() >= 38) {
        width = qint32(LittleEndian32(head, 18));
        height = qint32(LittleEndian32(head, 22));
        bitsPerPixel = LittleEndian16(head, 28);
        compression = LittleEndian32(head, 30);
        imageSize = LittleEndian32(head, 34);
    }
    // Held small enough that the product below cannot overflow; pictures this large are
    // refused before anything is decoded anyway.
    width = std::min<qint64>(std::abs(width), 1 << 20);
    height = std::min<qint64>(std::abs(height), 1 << 20);
    bitsPerPixel = std::min<qint64>(bitsPerPixel, 64);
    constexpr qint64 Uncompressed = 0, BitFields = 3, AlphaBitFields = 6;
    if (compression == Uncompressed || compression == BitFields || compression == AlphaBitFields) {
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        return offset + rowBytes * height;
    }
    return offset + imageSize;
}

QByteArray Tail(QIODevice& file) {
    const qint64 size = file.size();
    if (!file.seek(std::max<qint64>(0, size - TailBytes)))
        return {};
    return file.read(TailBytes);
}

QByteArray TrimmedEnd(QByteArray bytes) {
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= ' ')
        bytes.chop(1);
    return bytes;
}

} // namespace

QString MissingPictureEnd(QIODevice& file, const QByteArray& format) {
    const qint64 position = file.pos();
    QString problem;
    const QString cut = QStringLiteral("The file ends before all of its pixels (it is cut off).");
    if (format == "bmp") {
        file.seek(0);
        if (file.size() < BmpBytesNeeded(file.read(64)))
            problem = cut;
    } else if (format == "jpeg") {
        // Every JPEG ends with the end-of-image marker FF D9; inside the compressed data
        // an FF byte is never followed by D9.
        if (!Tail(file).contains(QByteArray("\xFF\xD9", 2)))
            problem = cut;
    } else if (format == "gif") {
        if (!Tail(file).endsWith(';')) // the trailer byte 0x3B
            problem = cut;
    } else if (format == "xbm") {
        const QByteArray end = TrimmedEnd(Tail(file));
        if (!end.endsWith('}') && !end.endsWith("};"))
            problem = cut;
    }
    file.seek(position);
    return problem;
}

} // namespace orvanta
