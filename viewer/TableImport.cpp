#include "TableImport.h"

#include "ImportError.h"
#include "SetFileOutput.h"
#include "SetFileWriter.h"
#include "Table.h"
#include "TableConversion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
    return QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) != 0;
}

namespace {

// "Pick one with --distance COLUMN, --distmod COLUMN or ..." and "Pick them with --ra COLUMN
// --dec COLUMN, or ..." in the importer's message become a command to copy: the options
// written together before the first alternative.
QString PickCommand(const QString& message, const QString& tablePath) {
    static const QRegularExpression sentence(
        QStringLiteral("Pick (?:one|them) with ((?:--[a-z-]+ COLUMN ?)+)"));
    static const QRegularExpression option(QStringLiteral("--[a-z-]+ COLUMN"));
    QStringList options;
    for (const QRegularExpressionMatch& picks : sentence.globalMatch(message)) {
        for (const QRegularExpressionMatch& match : option.globalMatch(picks.captured(1))) {
            if (!options.contains(match.captured(0)))
                options << match.captured(0);
        }
    }
    if (options.isEmpty())
        return {};
    const QFileInfo info(tablePath);
    return QStringLiteral(
               "\nTo pick the columns and save the set: orvanta-import %1 \"%2\" -o \"%3.txt\"")
        .arg(options.join(QLatin1Char(' ')), QDir::toNativeSeparators(info.absoluteFilePath()),
             info.completeBaseName());
}

} // namespace

QString ImportTableAsSetFile(const QString& tablePath, const QString& folder) {
    const QString setPath =
        QDir(folder).filePath(QFileInfo(tablePath).completeBaseName() + QStringLiteral(".txt"));
    try {
        const import::Table table = import::ReadTable(tablePath);
        const import::ImportedSet set = import::ConvertTable(table, import::ImportOptions{});
        import::SaveSetFile(import::SetFileText(set.Contents), set.Contents, {setPath, true});
    } catch (const import::TableError& error) {
        throw std::runtime_error(error.message().toStdString());
    } catch (const import::ImportError& error) {
        throw std::runtime_error(
            (error.message() + PickCommand(error.message(), tablePath)).toStdString());
    }
    return setPath;
}

} // namespace orvanta
