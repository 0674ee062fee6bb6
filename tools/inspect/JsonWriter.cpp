/*
 * Builds JSON text in out_ as calls arrive, with levels_ as a stack of the open objects and
 * arrays. Every value goes through BeforeValue, which writes the comma and decides whether the
 * value starts on a new indented line. Key sets afterKey_ so that the value after it stays on the
 * key's line. Each Begin must be paired with its End, since End reads and pops levels_.back().
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>

namespace orvanta {

namespace {

// Without a precision, std::to_chars gives the shortest text that reads back to the same value of
// that type, so the float overload writes 0.1f as "0.1" rather than the digits of its widened
// double.
template <typename Float> QString RoundTripText(Float value) {
    if (std::isnan(value))
        return QStringLiteral("\"NaN\"");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("\"-Infinity\"") : QStringLiteral("\"Infinity\"");
    // 64 characters hold the shortest form of any float or double.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

void JsonWriter::NewLine() {
    out_ += QLatin1Char('\n');
    // Two spaces per open level; the End methods pop first, so the closing bracket lines up with
    // its opener.
    out_ += QString(static_cast<qsizetype>(levels_.size()) * 2, QLatin1Char(' '));
}

void JsonWriter::BeforeValue(bool block) {
    // Key has already counted this member and written its comma, so the value only follows the ":
    // ".
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    // The post-increment puts a comma before the second and later values only: for [1, 2], the
    // first Number sees count 0 and the second sees count 1.
    if (level.count++ > 0)
        out_ += level.isArray && !block ? QStringLiteral(", ") : QStringLiteral(",");
    // Objects stand on lines of their own; numbers and strings in arrays stay on one line.
    if (!level.isArray || block) {
        // Marks the array so that EndArray also puts its closing bracket on a line of its own.
        level.hasBlocks = true;
        NewLine();
    }
}

void JsonWriter::BeginObject() {
    BeforeValue(true);
    out_ += QLatin1Char('{');
    levels_.push_back({false, 0, false});
}

void JsonWriter::EndObject() {
    // An empty object stays "{}" with no line break.
    const bool empty = levels_.back().count == 0;
    levels_.pop_back();
    if (!empty)
        NewLine();
    out_ += QLatin1Char('}');
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += QLatin1Char('[');
    levels_.push_back({true, 0, false});
}

void JsonWriter::EndArray() {
    // An array of numbers or strings closes right after its last value, as in [1, 2, 3].
    const bool blocks = levels_.back().hasBlocks;
    levels_.pop_back();
    if (blocks)
        NewLine();
    out_ += QLatin1Char(']');
}

void JsonWriter::Key(const QString& key) {
    BeforeValue();
    WriteString(key);
    out_ += QStringLiteral(": ");
    afterKey_ = true;
}

void JsonWriter::String(const QString& value) {
    BeforeValue();
    WriteString(value);
}

void JsonWriter::WriteString(const QString& value) {
    out_ += QLatin1Char('"');
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '"':
            out_ += QStringLiteral("\\\"");
            break;
        case '\\':
            out_ += QStringLiteral("\\\\");
            break;
        case '\n':
            out_ += QStringLiteral("\\n");
            break;
        case '\r':
            out_ += QStringLiteral("\\r");
            break;
        case '\t':
            out_ += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.isSurrogate()) {
                // Lone surrogates are not valid UTF-8; escape every surrogate so the
                // output stays valid JSON text whatever the set file held.
                out_ += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                out_ += c;
            }
        }
    }
    out_ += QLatin1Char('"');
}

void JsonWriter::Number(double value) {
    BeforeValue();
    out_ += RoundTripText(value);
}

void JsonWriter::Number(float value) {
    BeforeValue();
    out_ += RoundTripText(value);
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    out_ += QString::number(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? QStringLiteral("true") : QStringLiteral("false");
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += QStringLiteral("null");
}

} // namespace orvanta
