#include "SetListFile.h"

#include "CatalogueError.h"
#include "InputFiles.h"
#include "SetFileParser.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace orvanta {

namespace {

// One list line as a set name. Lines are in the system's code page, which Qt 6 takes
// to be UTF-8 on every Unix (its file names are UTF-8 too); no byte-order mark is
// recognised. A name that could not be opened as written is refused
// with its line: a NUL would shorten the path, and bytes that are not UTF-8 cannot be
// turned back into the file's real name.
QString ListEntryName(const QByteArray& line, const QString& path, int lineNumber) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(line);
    if (decoder.hasError()) {
        throw CatalogueError(QStringLiteral("The list file \"%1\" names a set on line %2 that is "
                                            "not valid UTF-8 text; such a name cannot be opened. "
                                            "Rename the set file and correct the list.")
                                 .arg(DisplayPath(path))
                                 .arg(lineNumber));
    }
    if (const QString bad = ControlCharacterIn(name); !bad.isEmpty()) {
        throw CatalogueError(QStringLiteral("The list file \"%1\" names a set on line %2 that "
                                            "holds %3; set names cannot hold control "
                                            "characters.")
                                 .arg(DisplayPath(path))
                                 .arg(lineNumber)
                                 .arg(bad));
    }
    return name;
}

QStringList ReadNames(const QString& path, int& lineNumber) {
    if (!QFileInfo::exists(path))
        throw CatalogueError(QStringLiteral("File not found"));
    QFile file;
    const OpenResult opened = TryOpenRegularFile(file, path);
    if (opened.NotRegular && opened.Error == 0) {
        throw CatalogueError(QStringLiteral("Cannot open file \"%1\". It is not a regular file.")
                                 .arg(DisplayPath(path)));
    }
    if (!opened.Opened()) // the classic text input's message for the other failures
        throw CatalogueError(QStringLiteral("I/O error %1").arg(opened.Error));
    const QByteArray start = file.peek(64);
    if (LooksLikeUtf16(start.constData(), start.size())) {
        throw CatalogueError(
            QStringLiteral("The file \"%1\" is saved as UTF-16 text; save it as UTF-8.")
                .arg(DisplayPath(path)));
    }
    QStringList names;
    while (!file.atEnd()) {
        // Room for the longest accepted line and its CR LF; anything longer is refused
        // rather than split into several names.
        QByteArray line = file.readLine(MaxLineBytes + 3);
        lineNumber = int(names.size()) + 1;
        if (line.isEmpty() && file.error() != QFileDevice::NoError) {
            throw CatalogueError(QStringLiteral("Cannot read file \"%1\". %2")
                                     .arg(DisplayPath(path), file.errorString()));
        }
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > MaxLineBytes) {
            throw CatalogueError(
                QStringLiteral("The file \"%1\" has a line longer than %2 bytes (line %3).")
                    .arg(DisplayPath(path))
                    .arg(MaxLineBytes)
                    .arg(lineNumber));
        }
        names << ListEntryName(line, path, lineNumber);
    }
    return names;
}

} // namespace

QStringList ReadSetList(const QString& path) {
    int lineNumber = 0;
    try {
        return ReadNames(path, lineNumber);
    } catch (CatalogueError& error) {
        // "File not found" and "I/O error" say nothing of where the list was looked for.
        error.SetPlaceIfUnknown(ErrorPlace::AtLine(path, lineNumber));
        throw;
    }
}

} // namespace orvanta
