// SetListFile.h - the list file that names the galaxy sets, one per line.
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// Name of the list file in the program's folder.
inline const QString SetListFileName = QStringLiteral("Orvanta List.txt");

// Reads the list file: every line, untrimmed, in file order. Raises "File not found"
// when the file does not exist, "I/O error %d" when it cannot be opened, and an error
// naming the line for a line longer than MaxLineBytes or a name that cannot be a file
// name (control characters, text that is not UTF-8). Every error carries the list's path
// as its place, with the line where there is one.
QStringList ReadSetList(const QString& path);

} // namespace orvanta
