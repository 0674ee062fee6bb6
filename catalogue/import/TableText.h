// TableText.h - what the text readers (CSV, VizieR) share: checking that the bytes are
// UTF-8 text, cutting them into lines; and the readers of binary numbers (VOTable streams,
// FITS) writing numbers as text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace orvanta::import {

// The text of a table file without its UTF-8 byte-order mark. Refuses UTF-16, NUL bytes
// and bytes that are not UTF-8, naming the line: a name read from a Latin-1 file would
// otherwise turn into replacement characters without a word.
QByteArrayView Utf8TableText(const QByteArray& bytes, const QString& path);

// The 1-based line on which the byte at offset stands (LF, CR LF and a lone CR end lines).
std::int64_t LineAt(QByteArrayView text, qsizetype offset);

// The lines of a text, one after the other, without their line ends.
class TextLines {
  public:
    explicit TextLines(QByteArrayView text) : text_(text) {}
    // False when no line remains; otherwise line is the next one.
    bool Next(QByteArrayView& line);
    // The 1-based number of the line Next gave last.
    std::int64_t Number() const { return number_; }

  private:
    QByteArrayView text_;
    qsizetype pos_ = 0;
    std::int64_t number_ = 0;
};

// Numbers as the shortest text that reads back to the same value, so that nothing a
// binary file holds is lost or made up on the way to text: 0.1f is "0.1", not
// "0.100000001490116".
QString ShortestText(double value);
QString ShortestText(float value);
QString IntegerText(std::int64_t value);
QString IntegerText(std::uint64_t value);

} // namespace orvanta::import
