// TableErrors.h - the messages every table reader raises, and the limits it checks.
//
// A message is one line. It starts with the file as the user should read it and, where
// there is one, the place: `table.csv line 17: ...` for text, `table.fits row 5: ...` for
// binary rows.
#pragma once

#include "Table.h"

#include <QString>

#include <cstdint>

namespace orvanta::import {

[[noreturn]] void FailTable(const QString& path, const QString& problem);
[[noreturn]] void FailAtLine(const QString& path, std::int64_t line, const QString& problem);
[[noreturn]] void FailAtRow(const QString& path, std::int64_t row, const QString& problem);
// A line or a row, as the table counts its places.
[[noreturn]] void FailAt(const QString& path, bool placesAreLines, std::int64_t place,
                         const QString& problem);

// "1 field", "3 fields".
QString Counted(std::int64_t count, const char* one, const char* many);

// Called before the columns or the next row take memory.
void CheckColumnCount(const QString& path, std::int64_t columns, const TableReadOptions& options);
// rowsRead rows are stored; the row at place would be one more.
void CheckRowCount(const QString& path, bool placesAreLines, std::int64_t place,
                   std::int64_t rowsRead, const TableReadOptions& options);

} // namespace orvanta::import
