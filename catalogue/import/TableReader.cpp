// ReadTable: the format, the limits that apply before anything is read, and the reader.
#include "CatalogueError.h"
#include "InputFiles.h"
#include "TableErrors.h"
#include "TableReaders.h"

#include <QFile>

namespace orvanta::import {

namespace {

// Turns the shared file-opening error into a TableError, so callers of ReadTable catch one kind of
// error.
void OpenTableFile(QFile& file, const QString& path) {
    try {
        OpenRegularFile(file, path);
    } catch (const CatalogueError& error) {
        throw TableError(error.message());
    }
}

// Asks for as many bytes as size() reports at this moment; getting fewer means the file shrank
// after it was measured, and that is refused rather than parsed as a cut-off table.
QByteArray ReadWhole(QFile& file, const QString& path) {
    const qint64 size = file.size();
    QByteArray bytes = file.read(size);
    if (file.error() != QFileDevice::NoError)
        FailTable(path, file.errorString());
    if (bytes.size() != size)
        FailTable(path, QStringLiteral("the file changed while it was read"));
    return bytes;
}

} // namespace

Table ReadTable(const QString& path, const TableReadOptions& options) {
    // Detection opens and reads the file on its own. A format given in the options skips it.
    const TableFormat format = options.Format ? *options.Format : DetectTableFormat(path);
    QFile file;
    OpenTableFile(file, path);
    const qint64 size = file.size();
    // Both limits are checked before any content is read, so a file that is too large never takes
    // memory.
    if (size == 0)
        FailTable(path, QStringLiteral("the file is empty"));
    if (size > options.MaxBytes)
        FailTable(path, QStringLiteral("the file has %1 bytes, more than the %2 that are read")
                            .arg(size)
                            .arg(options.MaxBytes));
    Table table;
    switch (format) {
    case TableFormat::Csv:
        table = ReadCsvTable(ReadWhole(file, path), path, options);
        break;
    case TableFormat::Vizier:
        table = ReadVizierTable(ReadWhole(file, path), path, options);
        break;
    case TableFormat::VoTable:
        // Only the VOTable reader streams from the open file instead of taking the whole file as
        // bytes.
        table = ReadVoTable(file, path, options);
        break;
    case TableFormat::Fits:
        table = ReadFitsTable(ReadWhole(file, path), path, options);
        break;
    }
    // The readers return only columns, rows and frame. Path and format are set here, the same way
    // for every format.
    table.Path = path;
    table.Format = format;
    return table;
}

} // namespace orvanta::import
