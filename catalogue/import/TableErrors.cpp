#include "TableErrors.h"

#include "InputFiles.h"

// The parts go in with one arg() call each: a file name holding "%2" must not be taken for
// a place to fill. Problems may quote the file (a FIELD's name, CFITSIO's words about a
// header): escaped, so that a message stays one line.

namespace orvanta::import {

void FailTable(const QString& path, const QString& problem) {
    throw TableError(QStringLiteral("%1: %2").arg(DisplayPath(path), OneLineText(problem)));
}

void FailAtLine(const QString& path, std::int64_t line, const QString& problem) {
    throw TableError(QStringLiteral("%1 line %2: %3")
                         .arg(DisplayPath(path), QString::number(line), OneLineText(problem)));
}

void FailAtRow(const QString& path, std::int64_t row, const QString& problem) {
    throw TableError(QStringLiteral("%1 row %2: %3")
                         .arg(DisplayPath(path), QString::number(row), OneLineText(problem)));
}

void FailAt(const QString& path, bool placesAreLines, std::int64_t place, const QString& problem) {
    if (placesAreLines)
        FailAtLine(path, place, problem);
    FailAtRow(path, place, problem);
}

QString Counted(std::int64_t count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

void CheckColumnCount(const QString& path, std::int64_t columns, const TableReadOptions& options) {
    if (columns > options.MaxColumns)
        FailTable(path, QStringLiteral("the table has %1 columns, more than the %2 that are read")
                            .arg(columns)
                            .arg(options.MaxColumns));
}

void CheckRowCount(const QString& path, bool placesAreLines, std::int64_t place,
                   std::int64_t rowsRead, const TableReadOptions& options) {
    if (rowsRead >= options.MaxRows)
        FailAt(path, placesAreLines, place,
               QStringLiteral("the table has more than %1 rows, the most that are read")
                   .arg(options.MaxRows));
}

} // namespace orvanta::import
