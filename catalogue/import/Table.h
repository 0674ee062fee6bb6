// Table.h - a table read from a catalogue file (CSV, VizieR TSV, VOTable, FITS), as text.
//
// Every format is read into this one model before columns are looked for and values
// converted, so that the conversion and its messages are the same whatever the file was.
// Values stay text: a bad value is reported with its file, line (or row) and column by the
// code that converts it, and FITS and binary VOTable numbers are written out exactly
// (shortest round-trip text) so that nothing is lost on the way.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orvanta::import {

enum class TableFormat { Csv, Vizier, VoTable, Fits };

struct TableColumn {
    QString Name;
    QString Unit;        // as the file gives it ("deg", "Mpc", "h:m:s"); empty when none
    QString Ucd;         // VOTable UCD ("pos.eq.ra;meta.main"); empty when none
    QString Description; // empty when none
};

struct TableRow {
    // Where the row stands, for messages: the 1-based line of a text file (CSV, VizieR,
    // VOTable TABLEDATA), or the 1-based row number of a binary table (FITS, BINARY/BINARY2).
    std::int64_t Place = 0;
    QStringList Values; // one per column; empty text for a missing (null) value
};

// The sky frame a file declares (a VOTable's COOSYS, a FITS header); unset when the file says
// nothing, and the column names or --frame decide.
enum class SkyFrame { Icrs, Fk5, Fk4, Galactic, Supergalactic };
struct DeclaredFrame {
    SkyFrame Frame = SkyFrame::Icrs;
    QString Equinox; // "J2000", "B1950"; empty when not given
    QString Epoch;   // empty when not given
};

struct Table {
    QString Path;
    TableFormat Format = TableFormat::Csv;
    bool PlacesAreLines = true; // TableRow::Place counts lines (text) or rows (binary)
    std::vector<TableColumn> Columns;
    std::vector<TableRow> Rows;
    std::optional<DeclaredFrame> Frame;
};

// A file that cannot be read as a table. The message names the file and, where there is
// one, the line or row, e.g. `table.csv line 17: a quoted field does not end`.
class TableError : public std::runtime_error {
  public:
    explicit TableError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

struct TableReadOptions {
    std::optional<TableFormat> Format; // detected from the content when not given
    std::optional<QChar> Delimiter;    // CSV: detected when not given
    // Limits checked before memory is taken: a catalogue viewer has no use for more.
    std::int64_t MaxBytes = std::int64_t(2) << 30; // 2 GiB
    std::int64_t MaxRows = 10'000'000;
    int MaxColumns = 4096;
};

// The format of a file from its first bytes (and its name only where the content cannot
// tell); throws TableError for a file that is none of them.
TableFormat DetectTableFormat(const QString& path);

// Reads the whole table; throws TableError with a message that names the file.
Table ReadTable(const QString& path, const TableReadOptions& options = {});

} // namespace orvanta::import
