// orvanta-import - makes a galaxy set file for the viewer from a catalogue table.
//
//   orvanta-import [options] INPUT [-o OUTPUT.txt]
//
// Reads the table (CSV, VizieR TSV, VOTable or FITS), finds its columns, converts the
// positions and distances, writes the set through a temporary file after the viewer's own
// reader has read it back, and with --add-to-list names it in the list file beside it.
// Errors print one message on stderr and end with status 1, with nothing written; rows
// left out and warnings go to stderr, the line saying what was written to stdout.
#include "ImportCommandLine.h"
#include "ImportError.h"
#include "InputFiles.h"
#include "SetFileWriter.h"
#include "SetListAddition.h"
#include "Table.h"
#include "TableConversion.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>

using namespace orvanta;
using namespace orvanta::import;

namespace {

void Print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

int Fail(const QString& message) {
    Print(stderr, QStringLiteral("orvanta-import: %1").arg(message));
    return 1;
}

QString Rows(int count) {
    return count == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(count);
}

QString LeftOutText(const ImportSummary& summary, KeepRule keep) {
    const char* which = keep == KeepRule::Nearest     ? "farthest"
                        : keep == KeepRule::Brightest ? "faintest"
                                                      : "last";
    return QStringLiteral("; the %1 %2 left out, as a set holds at most %3 galaxies (--keep "
                          "chooses which)")
        .arg(QLatin1String(which), Rows(summary.LeftOut))
        .arg(MaxGalaxies);
}

void Report(const ImportCommand& command, const ImportedSet& set,
            const std::optional<ListAddition>& list) {
    const ImportSummary& summary = set.Summary;
    for (const QString& line : summary.BadRowReport)
        Print(stderr, line);
    for (const QString& warning : summary.Warnings)
        Print(stderr, QStringLiteral("warning: %1").arg(warning));
    QString wrote = QStringLiteral("Wrote \"%1\": %2 galaxies of %3 rows")
                        .arg(DisplayPath(command.Output.Path))
                        .arg(summary.Galaxies)
                        .arg(summary.Rows);
    if (summary.BadRows > 0)
        wrote +=
            QStringLiteral("; %1 with missing or bad values left out").arg(Rows(summary.BadRows));
    if (summary.LeftOut > 0)
        wrote += LeftOutText(summary, command.Options.Keep);
    Print(stdout, wrote + QLatin1Char('.'));
    if (list) {
        Print(stdout,
              list->AlreadyListed
                  ? QStringLiteral("\"%1\" is in the list already.").arg(OneLineText(list->Entry))
                  : QStringLiteral("Added \"%1\" to \"%2\".")
                        .arg(OneLineText(list->Entry), DisplayPath(list->ListPath)));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ImportCommand command;
    try {
        command = ParseImportCommandLine(QCoreApplication::arguments());
    } catch (const ImportError& error) {
        return Fail(error.message() + QStringLiteral(" (see --help)"));
    }
    if (command.Help) {
        Print(stdout, ImportHelpText().trimmed());
        return 0;
    }
    try {
        // Everything that can be checked before the work is checked first.
        CheckOutputPath(command.Output, command.Input);
        std::optional<ListAddition> list;
        if (command.AddToList)
            list = PrepareListAddition(command.Output.Path);
        const Table table = ReadTable(command.Input, command.Read);
        const ImportedSet set = ConvertTable(table, command.Options);
        SaveSetFile(SetFileText(set.Contents), set.Contents, command.Output);
        if (list)
            AddToSetList(*list);
        Report(command, set, list);
    } catch (const TableError& error) {
        return Fail(error.message());
    } catch (const ImportError& error) {
        return Fail(error.message());
    }
    return 0;
}
