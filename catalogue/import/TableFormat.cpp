// What kind of table a file holds, from its first bytes: users rename downloads freely
// ("result.txt" may be a VOTable), so the name alone cannot be trusted.
#include "CatalogueError.h"
#include "InputFiles.h"
#include "Table.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace orvanta::import {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& problem) {
    throw TableError(QStringLiteral("%1: %2").arg(DisplayPath(path), problem));
}

// A VizieR download: "#" lines, then a tab-separated header row, a units row and a row of
// dashes ("---\t---").
bool LooksLikeVizier(const QList<QByteArray>& lines) {
    int tableLines = 0;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (++tableLines > 3)
            return false;
        bool dashes = line.contains('-');
        for (const char c : line)
            dashes = dashes && (c == '-' || c == '\t' || c == ' ');
        if (dashes && raw.contains('\t'))
            return true;
    }
    return false;
}

} // namespace

TableFormat DetectTableFormat(const QString& path) {
    QFile file;
    try {
        OpenRegularFile(file, path);
    } catch (const CatalogueError& error) {
        throw TableError(error.message());
    }
    const QByteArray head = file.read(64 * 1024);
    if (file.error() != QFileDevice::NoError)
        Fail(path, file.errorString());
    if (head.isEmpty())
        Fail(path, QStringLiteral("the file is empty"));
    if (head.startsWith("SIMPLE  ="))
        return TableFormat::Fits;
    if (LooksLikeUtf16(head.constData(), head.size()))
        Fail(path, QStringLiteral("the file is saved as UTF-16 text; save it as UTF-8"));
    if (head.contains('\0'))
        Fail(path, QStringLiteral("this is not a table file (CSV, TSV, VOTable or FITS)"));
    const QByteArray start = head.left(4096);
    if (start.contains("<VOTABLE") || start.contains("<votable"))
        return TableFormat::VoTable;
    if (start.trimmed().startsWith('<'))
        Fail(path, QStringLiteral("an XML file without a VOTABLE element"));
    if (LooksLikeVizier(head.split('\n')))
        return TableFormat::Vizier;
    return TableFormat::Csv;
}

} // namespace orvanta::import
