// PictureBytes.h - small picture files written byte by byte for the map tests: headers
// that claim more than the file holds, and formats Qt cannot write (GIF).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace orvanta::fixture {

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline void CutFile(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(size));
}

// An 8 x 8 two-colour GIF, complete with its trailer byte.
inline const char SmallGif[] =
    "\x47\x49\x46\x38\x39\x61\x08\x00\x08\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF\x2C"
    "\x00\x00\x00\x00\x08\x00\x08\x00\x00\x02\x25\x44\x88\x10\x21\xC2\x80\x01\x03\x06"
    "\x44\x88\x10\x21\xC2\x80\x01\x03\x06\x44\x88\x10\x21\xC2\x80\x01\x03\x06\x44\x88"
    "\x10\x21\xC2\x80\x01\x03\x06\x05\x00\x3B";

inline QByteArray LittleEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char(value >> (8 * i) & 0xFF);
    return out;
}

inline QByteArray BmpHeader(int width, int height, int bitsPerPixel) {
    const quint32 rowBytes = (quint32(width) * bitsPerPixel + 31) / 32 * 4;
    return "BM" + LittleEndian(54 + rowBytes * height, 4) + LittleEndian(0, 4) +
           LittleEndian(54, 4) + LittleEndian(40, 4) + LittleEndian(width, 4) +
           LittleEndian(height, 4) + LittleEndian(1, 2) + LittleEndian(bitsPerPixel, 2) +
           LittleEndian(0, 4) + LittleEndian(rowBytes * height, 4) + QByteArray(16, '\0');
}

// The CRC of PNG chunks (the zlib one), bit by bit: the fixtures are a few bytes.
inline quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type) + data;
    const quint32 crc = Crc32(body);
    QByteArray length, check;
    for (int i = 3; i >= 0; --i) {
        length += char(quint32(data.size()) >> (8 * i) & 0xFF);
        check += char(crc >> (8 * i) & 0xFF);
    }
    return length + body + check;
}

// A PNG of RGBA pixels whose header is sound and whose pixel data are a few empty rows:
// enough for a reader to tell the size, nothing to decode.
inline QByteArray PngHeader(int width, int height, int bitsPerChannel) {
    QByteArray header;
    for (quint32 v : {quint32(width), quint32(height)})
        for (int i = 3; i >= 0; --i)
            header += char(v >> (8 * i) & 0xFF);
    header += char(bitsPerChannel);
    header += QByteArray("\x06\x00\x00\x00", 4);
    const QByteArray pixels = qCompress(QByteArray(64, '\0')).mid(4); // a zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", pixels) + PngChunk("IEND", {});
}

} // namespace orvanta::fixture
