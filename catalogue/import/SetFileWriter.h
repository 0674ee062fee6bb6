// SetFileWriter.h - a set file's text in the layout the viewer reads: lines 1 to 4 free,
// the header on lines 5 to 21, line 22 opening the legend or not, then ten-line records;
// on value lines a caption fills columns 1 to 29 and the value starts in column 30.
//
// Text from a table is made safe for that layout: control characters (a line break in a
// name would shift every later line) become blanks, values are kept short of the
// reader's line limit, and a name that starts with "*" (which the reader takes for "no
// name") loses its stars.
#pragma once

#include "SetFileContents.h"

#include <QByteArray>
#include <QString>

namespace orvanta::import {

// UTF-8 without byte-order mark, lines ending in CR LF like the shipped sets.
QByteArray SetFileText(const SetFileContents& contents);

// The name as the reader will read it back from the file.
QString WrittenName(const QString& name);

} // namespace orvanta::import
