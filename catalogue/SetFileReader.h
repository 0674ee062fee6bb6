// SetFileReader.h - the set list file and the galaxy set files.
//
// A set file is UTF-8 text with a fixed line layout: a 22-line header, an optional
// legend block and ten-line galaxy records. On a value line columns 1 to 29 are a
// caption for people; the value starts in column 30 (columns count UTF-16 code units
// of the decoded text).
#pragma once

#include "GalaxyTypes.h"
#include "NumberText.h"

#include <QStringList>

namespace orvanta {

// Name of the list file in the program's folder.
inline const QString SetListFileName = QStringLiteral("Orvanta List.txt");

// Longest line a set or map description file may have, in bytes; longer lines are
// refused before they are stored.
inline constexpr qint64 MaxLineBytes = 65536;

GalaxyColour ColourFromName(const QString& name);
SizeStep SizeStepFromText(const QString& text);
ShowPolicy ShowPolicyFromText(const QString& text);
// Name of a colour code ("Default" for 18); empty for codes outside the table.
QString ColourName(GalaxyColour code);

// Reads the list file: every line, untrimmed, in file order. Raises "File not found"
// when the file does not exist, "I/O error %d" when it cannot be opened, and an error
// naming the line for a line longer than MaxLineBytes or a name that cannot be a file
// name (control characters, text that is not UTF-8).
QStringList ReadSetList(const QString& path);

// Reads the set file at path into set (in place), then computes the positions, fits
// the scene and, when the set names a map, prepares it from the files in folder.
// folder is the program's folder with its trailing separator. Raises CatalogueError.
// Before the call the caller has set LegendCount and GalaxyCount to 0.
void ReadGalaxySet(const QString& path, const QString& folder, GalaxySet& set,
                   const NumberFormat& format);

} // namespace orvanta
