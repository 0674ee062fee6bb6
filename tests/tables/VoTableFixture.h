// VoTableFixture.h - VOTable documents for the tests: the FIELDs and COOSYS as written
// text, the rows as TABLEDATA or as a binary stream written value by value.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <bit>
#include <cstdint>
#include <vector>

namespace orvanta::tabletest {

// head goes before the RESOURCE (COOSYS, INFO), fields into the TABLE before its DATA.
inline QByteArray VoTableDocument(const QByteArray& head, const QByteArray& fields,
                                  const QByteArray& data) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<VOTABLE version=\"1.4\" xmlns=\"http://www.ivoa.net/xml/VOTable/v1.3\">\n" +
           head + "<RESOURCE type=\"results\">\n<TABLE name=\"galaxies\">\n" + fields + "<DATA>\n" +
           data + "</DATA>\n</TABLE>\n</RESOURCE>\n</VOTABLE>\n";
}

inline QByteArray TableData(const std::vector<QStringList>& rows) {
    QByteArray data = "<TABLEDATA>\n";
    for (const QStringList& row : rows) {
        data += "<TR>";
        for (const QString& value : row)
            data += "<TD>" + value.toHtmlEscaped().toUtf8() + "</TD>";
        data += "</TR>\n";
    }
    return data + "</TABLEDATA>\n";
}

// The stream in base64 lines of 76 characters, as files lay it out.
inline QByteArray BinaryData(const QByteArray& stream, bool binary2) {
    const QByteArray element = binary2 ? "BINARY2" : "BINARY";
    QByteArray text = stream.toBase64();
    for (qsizetype at = 76; at < text.size(); at += 77)
        text.insert(at, '\n');
    return "<" + element + ">\n<STREAM encoding=\"base64\">\n" + text + "\n</STREAM>\n</" +
           element + ">\n";
}

// A binary stream, big-endian, value by value.
struct Stream {
    QByteArray Bytes;

    template <typename Number> Stream& Put(Number value) {
        char at[sizeof(Number)];
        if constexpr (std::is_same_v<Number, float>)
            qToBigEndian(std::bit_cast<quint32>(value), at);
        else if constexpr (std::is_same_v<Number, double>)
            qToBigEndian(std::bit_cast<quint64>(value), at);
        else
            qToBigEndian(value, at);
        Bytes.append(at, sizeof at);
        return *this;
    }
    Stream& Byte(unsigned char value) {
        Bytes.append(char(value));
        return *this;
    }
    // Characters of a variable-length field, led by their count.
    Stream& Chars(const QByteArray& text) {
        Put<qint32>(qint32(text.size()));
        Bytes += text;
        return *this;
    }
    // A fixed-length field, padded with NULs.
    Stream& Chars(const QByteArray& text, int size) {
        Bytes += text.leftJustified(size, '\0', true);
        return *this;
    }
    Stream& Unicode(const QString& text) {
        Put<qint32>(qint32(text.size()));
        for (const QChar c : text)
            Put<quint16>(c.unicode());
        return *this;
    }
    // BINARY2's null flags: one bit per field, the first field in the highest bit.
    Stream& Flags(const std::vector<bool>& nulls) {
        for (std::size_t at = 0; at < nulls.size(); at += 8) {
            unsigned char byte = 0;
            for (std::size_t i = at; i < std::min(at + 8, nulls.size()); ++i)
                byte = static_cast<unsigned char>(byte | (nulls[i] << (7 - (i - at))));
            Byte(byte);
        }
        return *this;
    }
};

} // namespace orvanta::tabletest
