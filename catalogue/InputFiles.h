// InputFiles.h - opening the files a set names, and showing their names in messages.
//
// Set files, list files, map descriptions and pictures come from anywhere, so every one
// is opened the same careful way: only regular files (a FIFO or a device would block or
// never end), and every name that reaches a message is shown on one line.
#pragma once

#include <QFile>
#include <QString>

namespace orvanta {

// The path as the user should read it: native separators, and control characters
// written as escapes (\n, \t, \x00 ...) so that a message stays one line.
QString DisplayPath(const QString& path);

// Any text from a file (a galaxy name) with its control characters escaped the same way.
QString OneLineText(const QString& text);

// Empty when name may be part of a file name; otherwise what is wrong with it, for
// example "a NUL character" or "the control character U+000A". Names with control
// characters are refused: a NUL would silently shorten the path that is opened.
QString ControlCharacterIn(const QString& name);

// Opens path read-only when it is a regular file. Error is 0 when the file is open,
// otherwise the system's error code (0 with NotRegular for a FIFO, device or socket).
struct OpenResult {
    int Error = 0;
    bool NotRegular = false;
    bool Opened() const { return Error == 0 && !NotRegular; }
};
OpenResult TryOpenRegularFile(QFile& file, const QString& path);

// Opens path read-only, or raises "Cannot open file "%1". %2" with the system's reason.
// Anything but a regular file is refused before it is read.
void OpenRegularFile(QFile& file, const QString& path);

// True when the bytes at the start of a file show UTF-16 (or UTF-32) text: a byte-order
// mark, or the NUL bytes every other byte that plain text saved as UTF-16 has.
bool LooksLikeUtf16(const char* data, qint64 size);

} // namespace orvanta
