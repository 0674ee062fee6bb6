/*
 * Checks that a text table's bytes are UTF-8, finds line numbers, cuts the text into lines and
 * writes binary numbers as their shortest text. Utf8TableText strips the byte-order mark and
 * refuses UTF-16, NUL bytes and malformed UTF-8, naming the line through LineAt. The readers then
 * walk the returned view with TextLines, which counts line ends the same way. That view points
 * into the caller's QByteArray and is valid only while that array lives.
 */
#include "TableText.h"

#include "InputFiles.h"
#include "TableErrors.h"

#include <charconv>

namespace orvanta::import {

namespace {

// The offset of the first byte that does not start a valid UTF-8 sequence (overlong forms
// and surrogates included), or -1 when the whole text is valid.
qsizetype FirstInvalidUtf8(QByteArrayView text) {
    // Read as unsigned so that lead bytes from 0x80 up compare by value and not as negative chars.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        // least is the smallest code point that needs this length: C0 80 decodes to 0, below 0x80,
        // so this overlong form is refused.
        char32_t code = 0, least = 0;
        if ((lead & 0xE0) == 0xC0)
            extra = 1, code = lead & 0x1F, least = 0x80;
        else if ((lead & 0xF0) == 0xE0)
            extra = 2, code = lead & 0x0F, least = 0x800;
        else if ((lead & 0xF8) == 0xF0)
            extra = 3, code = lead & 0x07, least = 0x10000;
        else
            return i;
        // A sequence cut off by the end of text: a lone E2 with one byte after it gives size - i =
        // 2 <= 2.
        if (size - i <= extra)
            return i;
        for (int k = 1; k <= extra; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // F4 90 80 80 decodes to 0x110000, above the Unicode range; ED A0 80 decodes to 0xD800, a
        // surrogate.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

template <typename Number> QString CharsOf(Number value) {
    char text[64];
    // Without a precision argument, to_chars writes the shortest text that reads back to the same
    // value.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, result.ptr - text);
}

} // namespace

QByteArrayView Utf8TableText(const QByteArray& bytes, const QString& path) {
    if (LooksLikeUtf16(bytes.constData(), bytes.size()))
        FailTable(path, QStringLiteral("the file is saved as UTF-16 text; save it as UTF-8"));
    QByteArrayView text(bytes);
    // The mark is dropped before the checks, so the offsets they report count from the first byte
    // after it.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
        FailAtLine(path, LineAt(text, nul), QStringLiteral("a NUL byte; this is not a text table"));
    if (const qsizetype bad = FirstInvalidUtf8(text); bad >= 0)
        FailAtLine(path, LineAt(text, bad),
                   QStringLiteral("the text is not UTF-8 (byte 0x%1); save the file as UTF-8")
                       .arg(static_cast<unsigned char>(text[bad]), 2, 16, QLatin1Char('0')));
    return text;
}

std::int64_t LineAt(QByteArrayView text, qsizetype offset) {
    std::int64_t line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        // CR LF counts once, at the LF. A lone CR, including one at the very end, counts on its
        // own.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

bool TextLines::Next(QByteArrayView& line) {
    if (pos_ >= text_.size())
        return false;
    qsizetype end = pos_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r')
        ++end;
    line = text_.sliced(pos_, end - pos_);
    // At the end of the text pos_ stays at the size, so a final "\n" yields no empty last line.
    pos_ = end < text_.size() ? end + 1 : end;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    ++number_;
    return true;
}

QString ShortestText(double value) {
    return CharsOf(value);
}

QString ShortestText(float value) {
    return CharsOf(value);
}

QString IntegerText(std::int64_t value) {
    return CharsOf(value);
}

QString IntegerText(std::uint64_t value) {
    return CharsOf(value);
}

} // namespace orvanta::import
