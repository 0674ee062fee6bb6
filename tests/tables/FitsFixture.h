// FitsFixture.h - FITS files for the tests, written with CFITSIO: an empty primary HDU, then
// a table (or an image) filled column by column.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fitsio.h>

#include <vector>

namespace orvanta::tabletest {

class FitsWriter {
  public:
    // The "!" tells CFITSIO to replace a file of that name.
    explicit FitsWriter(const QString& path) {
        fits_create_file(&file_, ("!" + QFile::encodeName(path)).constData(), &status_);
        fits_create_img(file_, BYTE_IMG, 0, nullptr, &status_);
    }
    ~FitsWriter() { Close(); }

    // type is BINARY_TBL or ASCII_TBL; forms as TFORM has them ("24A", "D", "E", "J").
    FitsWriter& Table(int type, long rows, const QStringList& names, const QStringList& forms,
                      const QStringList& units) {
        std::vector<QByteArray> texts[3];
        std::vector<char*> pointers[3];
        const QStringList* lists[3] = {&names, &forms, &units};
        for (int i = 0; i < 3; ++i) {
            for (const QString& text : *lists[i])
                texts[i].push_back(text.toLatin1());
            for (QByteArray& text : texts[i])
                pointers[i].push_back(text.data());
        }
        char extension[] = "GALAXIES";
        fits_create_tbl(file_, type, rows, int(names.size()), pointers[0].data(),
                        pointers[1].data(), pointers[2].data(), extension, &status_);
        return *this;
    }

    FitsWriter& Image(long side) {
        long sides[2] = {side, side};
        fits_create_img(file_, SHORT_IMG, 2, sides, &status_);
        return *this;
    }

    FitsWriter& Key(const char* name, const char* text) {
        fits_update_key(file_, TSTRING, name, const_cast<char*>(text), nullptr, &status_);
        return *this;
    }
    FitsWriter& Key(const char* name, double value) {
        fits_update_key(file_, TDOUBLE, name, &value, nullptr, &status_);
        return *this;
    }
    FitsWriter& Key(const char* name, long long value) {
        fits_update_key(file_, TLONGLONG, name, &value, nullptr, &status_);
        return *this;
    }

    FitsWriter& Strings(int column, const std::vector<const char*>& values) {
        std::vector<char*> texts;
        for (const char* value : values)
            texts.push_back(const_cast<char*>(value));
        fits_write_col_str(file_, column, 1, 1, LONGLONG(texts.size()), texts.data(), &status_);
        return *this;
    }

    // Values of a column, row after row (several a row for a vector column).
    template <typename Number>
    FitsWriter& Numbers(int column, int datatype, std::vector<Number> values) {
        fits_write_col(file_, datatype, column, 1, 1, LONGLONG(values.size()), values.data(),
                       &status_);
        return *this;
    }

    // The column's null value (TNULL, or NaN for floating point) in a row.
    FitsWriter& Null(int column, long long row) {
        fits_write_col_null(file_, column, row, 1, 1, &status_);
        return *this;
    }

    FitsWriter& Bits(int column, long long row, const std::vector<char>& bits) {
        std::vector<char> values = bits;
        fits_write_col_bit(file_, column, row, 1, LONGLONG(values.size()), values.data(), &status_);
        return *this;
    }

    // The CFITSIO status after closing: 0 when every step worked.
    int Close() {
        if (file_)
            fits_close_file(file_, &status_);
        file_ = nullptr;
        return status_;
    }

  private:
    fitsfile* file_ = nullptr;
    int status_ = 0;
};

} // namespace orvanta::tabletest
