/*
 * Adds a set to the list file in the set's own folder, in two steps. PrepareListAddition checks
 * the name and reads any existing list before the set is written. AddToSetList then appends the
 * entry, or does nothing if the list already names it.
 */
#include "SetListAddition.h"

#include "CatalogueError.h"
#include "ImportError.h"
#include "InputFiles.h"
#include "SetListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvanta::import {

ListAddition PrepareListAddition(const QString& setFilePath) {
    const QFileInfo set(setFilePath);
    const QString fileName = set.fileName();
    // The check is case-sensitive, and a name of just .txt is refused because its entry would be
    // empty.
    if (!fileName.endsWith(QLatin1String(".txt")) || fileName.size() == 4)
        throw ImportError(QStringLiteral("--add-to-list needs an output named like \"My set.txt\": "
                                         "the list names a set by its file name without "
                                         ".txt (not \"%1\").")
                              .arg(OneLineText(fileName)));
    ListAddition addition;
    addition.ListPath = set.absoluteDir().filePath(SetListFileName);
    addition.Entry = fileName.chopped(4);
    if (const QString bad = ControlCharacterIn(addition.Entry); !bad.isEmpty())
        throw ImportError(QStringLiteral("The set name \"%1\" holds %2 and cannot be listed.")
                              .arg(OneLineText(addition.Entry), bad));
    // With no list yet, AlreadyListed stays false and AddToSetList creates the file.
    if (!QFileInfo::exists(addition.ListPath))
        return addition;
    try {
        // The entry must match a listed name exactly.
        addition.AlreadyListed = ReadSetList(addition.ListPath).contains(addition.Entry);
    } catch (const CatalogueError& error) {
        throw ImportError(QStringLiteral("Cannot add the set to the list: %1").arg(error.Text()));
    }
    return addition;
}

void AddToSetList(const ListAddition& addition) {
    if (addition.AlreadyListed)
        return;
    QByteArray bytes;
    if (QFileInfo::exists(addition.ListPath)) {
        QFile list;
        try {
            OpenRegularFile(list, addition.ListPath);
        } catch (const CatalogueError& error) {
            throw ImportError(
                QStringLiteral("Cannot add the set to the list: %1").arg(error.Text()));
        }
        bytes = list.readAll();
    }
    // The list keeps its own line ends; a new list gets those of the shipped one.
    const QByteArray eol = bytes.contains('\n') && !bytes.contains("\r\n") ? "\n" : "\r\n";
    // A last line without its line end gets one first, so the entry starts a line of its own.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += eol;
    bytes += addition.Entry.toUtf8() + eol;
    QSaveFile file(addition.ListPath);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ImportError(QStringLiteral("Cannot add the set to the list \"%1\": %2.")
                              .arg(DisplayPath(addition.ListPath), file.errorString()));
}

} // namespace orvanta::import
