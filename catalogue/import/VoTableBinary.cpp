/*
 * Turns the decoded bytes of a BINARY or BINARY2 stream into the same row texts a TABLEDATA table
 * gives. Each FIELD becomes a Layout, which holds the element type, the bytes per element and
 * either a fixed count or a length read from the stream. ReadBinaryRows builds the layouts once; a
 * RowReader then walks the stream front to back, taking for each row an optional block of null
 * flags and then every field in order. Numbers become their shortest text, and NaN and the integer
 * null value become empty text. Arrays are joined with spaces. Reading past the end fails at the
 * row being read.
 */
#include "VoTableBinary.h"

#include "TableErrors.h"
#include "TableText.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace orvanta::import {

namespace {

enum class Primitive {
    Boolean,
    Bit,
    UnsignedByte,
    Short,
    Int,
    Long,
    Float,
    Double,
    FloatComplex,
    DoubleComplex,
    Char,
    UnicodeChar
};

// Maps a FIELD datatype name to its element type and its width in bytes.
struct PrimitiveName {
    const char* Name;
    Primitive Type;
    // Bit has 0 bytes because Value works out a bit array's bytes itself as (count + 7) / 8.
    int Bytes; // for one element; bits are counted apart
};

constexpr PrimitiveName Primitives[] = {
    {"boolean", Primitive::Boolean, 1},
    {"bit", Primitive::Bit, 0},
    {"unsignedByte", Primitive::UnsignedByte, 1},
    {"short", Primitive::Short, 2},
    {"int", Primitive::Int, 4},
    {"long", Primitive::Long, 8},
    {"float", Primitive::Float, 4},
    {"double", Primitive::Double, 8},
    {"floatComplex", Primitive::FloatComplex, 8},
    {"doubleComplex", Primitive::DoubleComplex, 16},
    {"char", Primitive::Char, 1},
    {"unicodeChar", Primitive::UnicodeChar, 2},
};

// Large enough for any real array, small enough that counts times sizes never overflow.
constexpr std::int64_t MaxElements = std::int64_t(1) << 31;

// Describes how one field sits in a row. The defaults (one char, no null value) are overwritten by
// LayoutOf for every field.
struct Layout {
    Primitive Type = Primitive::Char;
    int Bytes = 1;
    bool Variable = false;
    std::int64_t Count = 1; // elements of a fixed-size array
    // Set only when the FIELD's null value reads as an integer; a null of "NaN" or of empty text
    // leaves it unset.
    std::optional<std::int64_t> IntegerNull;
    // Scalar fields are tested against IntegerNull and give empty text for NaN. Array elements
    // keep a placeholder instead.
    bool Scalar() const { return !Variable && Count == 1; }
};

[[noreturn]] void FailField(const QString& path, const VoField& field, const QString& problem) {
    FailTable(path, QStringLiteral("FIELD \"%1\": %2").arg(field.Name, problem));
}

// "8" -> 8 elements; "3x4" -> 12; "*", "10*", "3x*" -> a length before each value.
void ReadArraysize(const VoField& field, const QString& path, Layout& layout) {
    if (field.Arraysize.isEmpty())
        return;
    layout.Variable = field.Arraysize.endsWith(QLatin1Char('*'));
    if (layout.Variable) // the stream gives the length; a limit before the "*" binds the writer
        return;
    // Dimensions multiply, so "3x4" gives 1·3·4 = 12. Each dimension and each running product is
    // capped at 2^31, so count · dimension never exceeds 2^62 and the check itself cannot
    // overflow.
    std::int64_t count = 1;
    for (const QString& size : field.Arraysize.split(QLatin1Char('x'))) {
        bool ok = false;
        const qlonglong dimension = size.toLongLong(&ok);
        if (!ok || dimension <= 0 || dimension > MaxElements || count * dimension > MaxElements)
            FailField(
                path, field,
                QStringLiteral("the arraysize \"%1\" is not understood").arg(field.Arraysize));
        count *= dimension;
    }
    layout.Count = count;
}

Layout LayoutOf(const VoField& field, const QString& path) {
    Layout layout;
    // Scans the whole table; if two names matched, the last one would win, though the names are
    // distinct.
    const PrimitiveName* found = nullptr;
    for (const PrimitiveName& primitive : Primitives)
        found = field.Datatype == QLatin1String(primitive.Name) ? &primitive : found;
    if (!found)
        FailField(path, field,
                  QStringLiteral("the datatype \"%1\" cannot be read from a binary stream")
                      .arg(field.Datatype));
    layout.Type = found->Type;
    layout.Bytes = found->Bytes;
    ReadArraysize(field, path, layout);
    bool ok = false;
    // toLongLong fails on empty or non-integer text, so a float field's "NaN" null sets no
    // IntegerNull.
    const qlonglong null = field.Null.toLongLong(&ok);
    if (ok)
        layout.IntegerNull = null;
    return layout;
}

// Floats are read as big-endian 32- or 64-bit integers and their bits reinterpreted. Integers use
// Qt's big-endian load directly.
template <typename Number> Number BigEndian(const unsigned char* at) {
    if constexpr (std::is_same_v<Number, float>)
        return std::bit_cast<float>(qFromBigEndian<quint32>(at));
    else if constexpr (std::is_same_v<Number, double>)
        return std::bit_cast<double>(qFromBigEndian<quint64>(at));
    else
        return qFromBigEndian<Number>(at);
}

QString BooleanText(unsigned char c) {
    if (c == 'T' || c == 't' || c == '1')
        return QStringLiteral("T");
    if (c == 'F' || c == 'f' || c == '0')
        return QStringLiteral("F");
    return {}; // '?', a space or NUL: no value
}

// Text up to the first NUL, without the padding around it. Characters are meant to be
// ASCII; UTF-8 is what files that go beyond it use.
QString CharsText(const unsigned char* at, std::int64_t count, bool unicode) {
    QString text;
    if (unicode) {
        // Reads 16-bit big-endian units until a zero unit or until count units. At most 2·count
        // bytes are touched, which Value has already taken.
        for (std::int64_t i = 0; i < count && qFromBigEndian<quint16>(at + 2 * i) != 0; ++i)
            text += QChar(qFromBigEndian<quint16>(at + 2 * i));
    } else {
        const auto* chars = reinterpret_cast<const char*>(at);
        // For a char[10] holding "abc" and then NULs, this decodes only the three bytes before the
        // first NUL.
        text = QString::fromUtf8(chars, qsizetype(std::find(chars, chars + count, '\0') - chars));
    }
    return text.trimmed();
}

// One element as text; an empty text for a null.
QString ElementText(const Layout& layout, const unsigned char* at) {
    switch (layout.Type) {
    case Primitive::Boolean:
        return BooleanText(*at);
    case Primitive::UnsignedByte:
        return IntegerText(std::int64_t(*at));
    case Primitive::Short:
        return IntegerText(std::int64_t(BigEndian<qint16>(at)));
    case Primitive::Int:
        return IntegerText(std::int64_t(BigEndian<qint32>(at)));
    case Primitive::Long:
        return IntegerText(std::int64_t(BigEndian<qint64>(at)));
    case Primitive::Float: {
        const float value = BigEndian<float>(at);
        return std::isnan(value) ? QString() : ShortestText(value);
    }
    case Primitive::Double: {
        const double value = BigEndian<double>(at);
        return std::isnan(value) ? QString() : ShortestText(value);
    }
    // A complex element is read as two halves of half its width: 8 bytes gives two floats, 16
    // bytes two doubles. If either half is NaN, the whole element comes back empty.
    case Primitive::FloatComplex:
    case Primitive::DoubleComplex: {
        Layout part = layout;
        part.Type = layout.Type == Primitive::FloatComplex ? Primitive::Float : Primitive::Double;
        part.Bytes = layout.Bytes / 2;
        const QString real = ElementText(part, at), imaginary = ElementText(part, at + part.Bytes);
        if (real.isEmpty() || imaginary.isEmpty())
            return {};
        return real + QLatin1Char(' ') + imaginary;
    }
    default:
        return {}; // bits and characters are read whole
    }
}

// Used only for scalars; the TABLEDATA path compares the null as text in CellText instead.
bool IsIntegerNull(const Layout& layout, const unsigned char* at) {
    if (!layout.IntegerNull)
        return false;
    switch (layout.Type) {
    case Primitive::UnsignedByte:
        // The byte is widened before comparing, so a null of "255" matches 0xFF, and a negative
        // null never matches.
        return *at == *layout.IntegerNull;
    case Primitive::Short:
        return BigEndian<qint16>(at) == *layout.IntegerNull;
    case Primitive::Int:
        return BigEndian<qint32>(at) == *layout.IntegerNull;
    case Primitive::Long:
        return BigEndian<qint64>(at) == *layout.IntegerNull;
    default:
        return false;
    }
}

QString BitsText(const unsigned char* at, std::int64_t count) {
    QStringList bits;
    for (std::int64_t i = 0; i < count; ++i)
        bits << ((at[i / 8] >> (7 - i % 8)) & 1 ? QStringLiteral("1") : QStringLiteral("0"));
    return bits.join(QLatin1Char(' '));
}

// Same bit order as BitsText. With 10 fields, field 9 is byte 1, shift 6.
bool FlaggedNull(const unsigned char* flags, std::size_t field) {
    return (flags[field / 8] >> (7 - field % 8)) & 1;
}

// One row's bytes, taken in order, as the fields' texts.
class RowReader {
  public:
    RowReader(QByteArrayView data, const QString& path) : data_(data), path_(path) {}

    bool AtEnd() const { return pos_ >= data_.size(); }

    TableRow Read(std::int64_t rowNumber, const std::vector<Layout>& layouts, bool nullFlags) {
        row_ = rowNumber;
        TableRow row;
        row.Place = rowNumber;
        row.Values.reserve(qsizetype(layouts.size()));
        // BINARY2 puts one bit per field before the row: 10 fields take (10 + 7) / 8 = 2 bytes.
        const unsigned char* flags =
            nullFlags ? Take(std::int64_t(layouts.size() + 7) / 8) : nullptr;
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            // The value is read even when its flag marks it null, because its bytes still occupy
            // the stream and skipping them would shift every later field.
            QString value = Value(layouts[i]);
            row.Values << (flags && FlaggedNull(flags, i) ? QString() : std::move(value));
        }
        return row;
    }

  private:
    // Every read goes through this bounds check, so a short stream fails here with the row number
    // instead of reading past the data.
    const unsigned char* Take(std::int64_t bytes) {
        if (bytes > data_.size() - pos_)
            FailAtRow(path_, row_, QStringLiteral("the binary stream ends inside this row"));
        const auto* at = reinterpret_cast<const unsigned char*>(data_.data()) + pos_;
        pos_ += qsizetype(bytes);
        return at;
    }

    QString Value(const Layout& layout) {
        std::int64_t count = layout.Count;
        if (layout.Variable) {
            // The length is a signed 32-bit count, so a variable array is at most 2^31 − 1
            // elements and count · Bytes stays within 64 bits.
            count = BigEndian<qint32>(Take(4));
            if (count < 0)
                FailAtRow(
                    path_, row_,
                    QStringLiteral("an array of %1 elements; the stream is damaged").arg(count));
        }
        if (layout.Type == Primitive::Bit)
            return BitsText(Take((count + 7) / 8), count);
        // A fixed array of 12 doubles takes 96 bytes here; a variable one takes its 4-byte length
        // plus count · Bytes.
        const unsigned char* at = Take(count * layout.Bytes);
        if (layout.Type == Primitive::Char || layout.Type == Primitive::UnicodeChar)
            return CharsText(at, count, layout.Type == Primitive::UnicodeChar);
        // Only scalars yield empty text for a null; arrays must keep each element's position, so
        // nulls become a placeholder word below.
        if (layout.Scalar())
            return IsIntegerNull(layout, at) ? QString() : ElementText(layout, at);
        // A null element keeps its place in the array, as TABLEDATA writes it.
        const QString null =
            layout.Type == Primitive::Boolean ? QStringLiteral("?") : QStringLiteral("NaN");
        QStringList elements;
        for (std::int64_t i = 0; i < count; ++i) {
            const QString element = ElementText(layout, at + i * layout.Bytes);
            elements << (element.isEmpty() ? null : element);
        }
        return elements.join(QLatin1Char(' '));
    }

    QByteArrayView data_;
    const QString& path_;
    qsizetype pos_ = 0;
    std::int64_t row_ = 0;
};

} // namespace

// Rows are appended after any already in the table, so a second STREAM continues the numbering.
// With at least one field, every row takes at least one byte, so the loop always ends.
void ReadBinaryRows(QByteArrayView stream, const std::vector<VoField>& fields, bool nullFlags,
                    const QString& path, const TableReadOptions& options, Table& table) {
    // With no fields, an empty stream yields no rows rather than failing.
    if (fields.empty() && !stream.isEmpty())
        FailTable(path, QStringLiteral("a binary stream, but no FIELD to read it with"));
    std::vector<Layout> layouts;
    for (const VoField& field : fields)
        layouts.push_back(LayoutOf(field, path));
    RowReader reader(stream, path);
    while (!reader.AtEnd()) {
        const std::int64_t rowNumber = std::int64_t(table.Rows.size()) + 1;
        // The limit is checked before each row is read, against the count of rows already stored.
        CheckRowCount(path, false, rowNumber, rowNumber - 1, options);
        table.Rows.push_back(reader.Read(rowNumber, layouts, nullFlags));
    }
}

// Applies the null rules to a TABLEDATA cell: trim it, then empty it if it matches the field's
// null text, or if it is a scalar float or double reading "NaN" in any case. Array cells keep
// their "NaN" words, as binary arrays do.
QString CellText(const QString& text, const VoField& field) {
    const QString value = text.trimmed();
    if (!field.Null.isEmpty() && value == field.Null)
        return {};
    const bool floating =
        field.Datatype == QLatin1String("float") || field.Datatype == QLatin1String("double");
    if (floating && field.Arraysize.isEmpty() &&
        value.compare(QLatin1String("NaN"), Qt::CaseInsensitive) == 0)
        return {};
    return value;
}

} // namespace orvanta::import
