/*
 * Decides whether a file opened in the viewer is a catalogue table, and turns such a table into a
 * set file in a given folder. IsCatalogueTable asks the importer's format detection first and
 * falls back to the file name. ImportTableAsSetFile reads the table, converts it with default
 * ImportOptions and saves the set file. It turns both importer error types into
 * std::runtime_error, and when the importer names pick options it adds a command that can be
 * copied.
 */
#include "TableImport.h"

#include "ImportError.h"
#include "SetFileOutput.h"
#include "SetFileWriter.h"
#include "Table.h"
#include "TableConversion.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace orvanta {

bool IsCatalogueTable(const QString& path) {
    try {
        const import::TableFormat format = import::DetectTableFormat(path);
        if (format == import::TableFormat::Fits || format == import::TableFormat::VoTable)
            return true;
    } catch (const import::TableError&) {
        // Not readable as a table: the set-file reader gives the message users know.
        return false;
    }
    // A file not detected as FITS or VOTable is judged by its suffix, ignoring case: data.TXT is a
    // set file, while data.csv or a name with no suffix counts as a table.
    return QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) != 0;
}

namespace {

// The importer's own options for the missing columns, as a command to copy.
QString PickCommand(const QStringList& pickOptions, const QString& tablePath) {
    if (pickOptions.isEmpty())
        return {};
    const QFileInfo info(tablePath);
    // Example: pick options "--ra" and "--dec" for /data/m31.cat.csv give "orvanta-import --ra
    // COLUMN --dec COLUMN" followed by the quoted native path and -o "m31.cat.txt".
    return QStringLiteral("\nTo pick the columns and save the set: orvanta-import %1 COLUMN "
                          "\"%2\" -o \"%3.txt\"")
        .arg(pickOptions.join(QStringLiteral(" COLUMN ")),
             QDir::toNativeSeparators(info.absoluteFilePath()), info.completeBaseName());
}

} // namespace

QString ImportTableAsSetFile(const QString& tablePath, const QString& folder) {
    // completeBaseName drops only the last suffix, so cat.v2.csv becomes cat.v2.txt in the folder,
    // and the same table always maps to the same set path.
    const QString setPath =
        QDir(folder).filePath(QFileInfo(tablePath).completeBaseName() + QStringLiteral(".txt"));
    try {
        const import::Table table = import::ReadTable(tablePath);
        const import::ImportedSet set = import::ConvertTable(table, import::ImportOptions{});
        import::SaveSetFile(import::SetFileText(set.Contents), set.Contents, {setPath, true});
    } catch (const import::TableError& error) {
        // Both catches rethrow std::runtime_error, so a caller handles only one exception type.
        // Only the ImportError branch can add a pick command.
        throw std::runtime_error(error.message().toStdString());
    } catch (const import::ImportError& error) {
        throw std::runtime_error(
            (error.message() + PickCommand(error.PickOptions(), tablePath)).toStdString());
    }
    return setPath;
}

} // namespace orvanta
