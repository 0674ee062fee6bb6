// FITS tables, read with CFITSIO: the first binary (or ASCII) table extension, its columns'
// TTYPE and TUNIT, and the frame its RADESYS and EQUINOX keywords declare.
//
// CFITSIO reads the bytes ReadTable has already taken from the regular file, as a file in
// memory: opened by name, it would take brackets and other characters in the name for its
// own syntax (a filter, an extension to open) and open something else than the file named.
#include "DeclaredFrames.h"
#include "TableErrors.h"
#include "TableReaders.h"
#include "TableText.h"

#include <fitsio.h>

#include <cmath>
#include <memory>

namespace orvanta::import {

namespace {

// CFITSIO's own words for status, and the first message it left behind, which says more.
QString FitsProblem(int status) {
    char text[FLEN_STATUS] = {};
    fits_get_errstatus(status, text);
    char message[FLEN_ERRMSG] = {};
    QString problem = QStringLiteral("CFITSIO: %1").arg(QString::fromLatin1(text));
    if (fits_read_errmsg(message) != 0)
        problem += QStringLiteral(" (%1)").arg(QString::fromLatin1(message).trimmed());
    fits_clear_errmsg();
    return problem;
}

struct FitsCloser {
    void operator()(fitsfile* file) const {
        int status = 0;
        fits_close_file(file, &status);
    }
};
using FitsFile = std::unique_ptr<fitsfile, FitsCloser>;

class FitsReader {
  public:
    FitsReader(QByteArray& bytes, const QString& path, const TableReadOptions& options)
        : path_(path), options_(options), buffer_(bytes.data()), size_(std::size_t(bytes.size())) {}

    Table Read() {
        fitsfile* opened = nullptr;
        fits_open_memfile(&opened, "table", READONLY, &buffer_, &size_, 0, nullptr, &status_);
        file_.reset(opened);
        Check();
        MoveToTable();
        ReadColumns();
        ReadRows();
        return std::move(table_);
    }

  private:
    void Check() {
        if (status_ != 0)
            FailTable(path_, FitsProblem(status_));
    }

    // The first table; the primary header's frame keywords stand for the table's when it
    // has none of its own.
    void MoveToTable() {
        int count = 0;
        fits_get_num_hdus(file_.get(), &count, &status_);
        Check();
        std::optional<DeclaredFrame> primaryFrame;
        LONGLONG end = 0;
        for (int hdu = 1; hdu <= count; ++hdu) {
            int type = 0;
            LONGLONG headerStart = 0, dataStart = 0;
            fits_movabs_hdu(file_.get(), hdu, &type, &status_);
            fits_get_hduaddrll(file_.get(), &headerStart, &dataStart, &end, &status_);
            Check();
            const bool keywords = HasFrameKeywords();
            if (type == BINARY_TBL || type == ASCII_TBL) {
                table_.Frame = keywords ? Frame() : primaryFrame;
                CheckComplete(dataStart);
                return;
            }
            if (hdu == 1 && keywords)
                primaryFrame = Frame();
        }
        // CFITSIO counts a header cut short as the end of the file.
        if (std::size_t(end) < size_)
            FailTable(path_, QStringLiteral("the FITS file ends inside a header before any table; "
                                            "it may be cut off"));
        FailTable(path_, QStringLiteral("the FITS file holds no table, only images"));
    }

    // CFITSIO reads the rows of a table cut short as zeros, without a word: the table's
    // rows and heap must all be in the file.
    void CheckComplete(LONGLONG dataStart) {
        const std::optional<double> rowBytes = Number("NAXIS1"), rows = Number("NAXIS2"),
                                    heap = Number("PCOUNT");
        const double needed =
            double(dataStart) + rowBytes.value_or(0) * rows.value_or(0) + heap.value_or(0);
        if (needed > double(size_))
            FailTable(path_, QStringLiteral("the FITS file is cut off: its table needs %1 bytes, "
                                            "the file has %2")
                                 .arg(needed, 0, 'f', 0)
                                 .arg(size_));
    }

    // A keyword's value, or nothing when it is missing or not of that type: these keywords
    // only add to the table, so a strange one is no reason to refuse it.
    std::optional<double> Number(const char* name) {
        double value = 0;
        int status = 0;
        fits_read_key(file_.get(), TDOUBLE, name, &value, nullptr, &status);
        if (status != 0) {
            fits_clear_errmsg();
            return std::nullopt;
        }
        return value;
    }

    std::optional<QString> Text(const QString& name) {
        char value[FLEN_VALUE] = {};
        int status = 0;
        fits_read_key(file_.get(), TSTRING, name.toLatin1().constData(), value, nullptr, &status);
        if (status != 0) {
            fits_clear_errmsg();
            return std::nullopt;
        }
        return QString::fromUtf8(value).trimmed();
    }

    bool HasFrameKeywords() {
        return Text(QStringLiteral("RADESYS")) || Text(QStringLiteral("RADECSYS")) ||
               Number("EQUINOX") || Number("EPOCH");
    }

    // RADESYS (RADECSYS in older files) and EQUINOX (EPOCH); without RADESYS, an equinox
    // before 1984 means FK4, as the FITS convention has it.
    std::optional<DeclaredFrame> Frame() {
        std::optional<QString> system = Text(QStringLiteral("RADESYS"));
        if (!system)
            system = Text(QStringLiteral("RADECSYS"));
        std::optional<double> equinox = Number("EQUINOX");
        if (!equinox)
            equinox = Number("EPOCH");
        std::optional<SkyFrame> frame;
        if (system)
            frame = FrameOfSystem(*system);
        else if (equinox)
            frame = *equinox < 1984 ? SkyFrame::Fk4 : SkyFrame::Fk5;
        if (!frame)
            return std::nullopt;
        DeclaredFrame declared{*frame, {}, {}};
        if (equinox && *frame != SkyFrame::Icrs)
            declared.Equinox = QString(QLatin1Char(*frame == SkyFrame::Fk4 ? 'B' : 'J')) +
                               QString::number(*equinox, 'g', 12);
        return declared;
    }

    void ReadColumns() {
        int columns = 0;
        fits_get_num_cols(file_.get(), &columns, &status_);
        Check();
        CheckColumnCount(path_, columns, options_);
        for (int i = 1; i <= columns; ++i) {
            TableColumn column;
            column.Name = Text(QStringLiteral("TTYPE%1").arg(i)).value_or(QString());
            column.Unit = Text(QStringLiteral("TUNIT%1").arg(i)).value_or(QString());
            table_.Columns.push_back(column);
        }
        table_.PlacesAreLines = false;
    }

    void ReadRows() {
        LONGLONG rows = 0;
        fits_get_num_rowsll(file_.get(), &rows, &status_);
        Check();
        if (rows > options_.MaxRows)
            CheckRowCount(path_, false, options_.MaxRows + 1, options_.MaxRows, options_);
        table_.Rows.resize(std::size_t(rows));
        for (std::size_t i = 0; i < table_.Rows.size(); ++i) {
            table_.Rows[i].Place = std::int64_t(i) + 1;
            table_.Rows[i].Values.reserve(qsizetype(table_.Columns.size()));
        }
        long chunk = 0;
        fits_get_rowsize(file_.get(), &chunk, &status_);
        Check();
        chunk = std::max(chunk, 1L);
        for (int column = 1; column <= int(table_.Columns.size()); ++column) {
            for (LONGLONG first = 1; first <= rows; first += chunk)
                ReadCells(column, first, std::min<LONGLONG>(chunk, rows - first + 1));
        }
    }

    void ReadCells(int column, LONGLONG first, LONGLONG count);
    void ReadStrings(int column, LONGLONG first, LONGLONG count, LONGLONG repeat, LONGLONG width);
    void ReadLogicals(int column, LONGLONG first, LONGLONG count, LONGLONG repeat);
    void ReadBits(int column, LONGLONG first, LONGLONG count, LONGLONG repeat);
    template <typename Number>
    void ReadNumbers(int column, int type, LONGLONG first, LONGLONG count, LONGLONG repeat);
    void Add(LONGLONG row, QStringList elements);

    const QString& path_;
    const TableReadOptions& options_;
    void* buffer_;
    std::size_t size_;
    int status_ = 0;
    FitsFile file_;
    Table table_;
};

void FitsReader::ReadCells(int column, LONGLONG first, LONGLONG count) {
    int type = 0;
    LONGLONG repeat = 0, width = 0;
    fits_get_eqcoltypell(file_.get(), column, &type, &repeat, &width, &status_);
    Check();
    const QString& name = table_.Columns[std::size_t(column - 1)].Name;
    if (repeat == 0) { // a column of no width, which FITS allows
        for (LONGLONG row = first; row < first + count; ++row)
            Add(row, {});
        return;
    }
    if (type < 0)
        FailTable(path_, QStringLiteral("column \"%1\" holds arrays of varying length, which are "
                                        "not read")
                             .arg(name));
    switch (type) {
    case TSTRING:
        return ReadStrings(column, first, count, repeat, std::max<LONGLONG>(width, 1));
    case TLOGICAL:
        return ReadLogicals(column, first, count, repeat);
    case TBIT:
        return ReadBits(column, first, count, repeat);
    case TFLOAT:
        return ReadNumbers<float>(column, TFLOAT, first, count, repeat);
    case TDOUBLE:
        return ReadNumbers<double>(column, TDOUBLE, first, count, repeat);
    case TULONGLONG:
        return ReadNumbers<ULONGLONG>(column, TULONGLONG, first, count, repeat);
    case TCOMPLEX:
    case TDBLCOMPLEX:
        FailTable(
            path_,
            QStringLiteral("column \"%1\" holds complex numbers, which are not read").arg(name));
    default: // every other integer fits in 64 bits with its sign
        return ReadNumbers<LONGLONG>(column, TLONGLONG, first, count, repeat);
    }
}

void FitsReader::Add(LONGLONG row, QStringList elements) {
    // A null element of an array keeps its place; a null single value is an empty text.
    if (elements.size() > 1) {
        for (QString& element : elements)
            element = element.isEmpty() ? QStringLiteral("NaN") : element;
    }
    table_.Rows[std::size_t(row - 1)].Values << elements.join(QLatin1Char(' '));
}

void FitsReader::ReadStrings(int column, LONGLONG first, LONGLONG count, LONGLONG repeat,
                             LONGLONG width) {
    const LONGLONG perRow = std::max<LONGLONG>(repeat / width, 1);
    std::vector<char> text(std::size_t(count * perRow * (width + 1)));
    std::vector<char*> strings(std::size_t(count * perRow));
    for (std::size_t i = 0; i < strings.size(); ++i)
        strings[i] = text.data() + i * std::size_t(width + 1);
    char empty[] = "";
    int anyNull = 0;
    fits_read_col_str(file_.get(), column, first, 1, count * perRow, empty, strings.data(),
                      &anyNull, &status_);
    Check();
    for (LONGLONG row = 0; row < count; ++row) {
        QStringList elements;
        for (LONGLONG i = 0; i < perRow; ++i)
            elements << QString::fromUtf8(strings[std::size_t(row * perRow + i)]).trimmed();
        // A null string (TNULL in an ASCII table) has been read as the empty text given.
        table_.Rows[std::size_t(first + row - 1)].Values << elements.join(QLatin1Char(' '));
    }
}

void FitsReader::ReadLogicals(int column, LONGLONG first, LONGLONG count, LONGLONG repeat) {
    std::vector<char> values(std::size_t(count * repeat)), nulls(values.size());
    int anyNull = 0;
    fits_read_colnull(file_.get(), TLOGICAL, column, first, 1, count * repeat, values.data(),
                      nulls.data(), &anyNull, &status_);
    Check();
    for (LONGLONG row = 0; row < count; ++row) {
        QStringList elements;
        for (LONGLONG i = row * repeat; i < (row + 1) * repeat; ++i) {
            const std::size_t at = std::size_t(i);
            elements << (nulls[at] ? QString() : QString(QLatin1Char(values[at] ? 'T' : 'F')));
        }
        Add(first + row, elements);
    }
}

void FitsReader::ReadBits(int column, LONGLONG first, LONGLONG count, LONGLONG repeat) {
    std::vector<char> bits(static_cast<std::size_t>(repeat));
    for (LONGLONG row = first; row < first + count; ++row) {
        fits_read_col_bit(file_.get(), column, row, 1, repeat, bits.data(), &status_);
        Check();
        QStringList elements;
        for (const char bit : bits)
            elements << QString(QLatin1Char(bit ? '1' : '0'));
        Add(row, elements);
    }
}

template <typename Number>
void FitsReader::ReadNumbers(int column, int type, LONGLONG first, LONGLONG count,
                             LONGLONG repeat) {
    std::vector<Number> values(std::size_t(count * repeat));
    std::vector<char> nulls(values.size());
    int anyNull = 0;
    fits_read_colnull(file_.get(), type, column, first, 1, count * repeat, values.data(),
                      nulls.data(), &anyNull, &status_);
    Check();
    for (LONGLONG row = 0; row < count; ++row) {
        QStringList elements;
        for (LONGLONG i = row * repeat; i < (row + 1) * repeat; ++i) {
            const Number value = values[std::size_t(i)];
            if (nulls[std::size_t(i)] != 0)
                elements << QString();
            else if constexpr (std::is_floating_point_v<Number>)
                elements << (std::isnan(value) ? QString() : ShortestText(value));
            else if constexpr (std::is_signed_v<Number>)
                elements << IntegerText(std::int64_t(value));
            else
                elements << IntegerText(std::uint64_t(value));
        }
        Add(first + row, elements);
    }
}

} // namespace

Table ReadFitsTable(QByteArray bytes, const QString& path, const TableReadOptions& options) {
    return FitsReader(bytes, path, options).Read();
}

} // namespace orvanta::import
