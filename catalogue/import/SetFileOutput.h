// SetFileOutput.h - putting a set file in place: never half-written, never over an
// existing file unless asked, and never unless the viewer's own reader reads it back as
// the set that was meant.
#pragma once

#include "SetFileContents.h"

#include <QByteArray>
#include <QString>

namespace orvanta::import {

struct OutputOptions {
    QString Path;
    bool Force = false; // an existing file may be replaced
};

// Raises an ImportError when the output cannot be written as asked: it exists (without
// Force), it is a folder, or it would replace the table being read. Run it before the work
// so that a mistake costs nothing; SaveSetFile checks again.
void CheckOutputPath(const OutputOptions& output, const QString& inputPath);

// Reads `text` back with the viewer's reader (ReadGalaxySet) and compares what it reads
// with `contents`, then writes it through a temporary file that is renamed over the
// output when complete. Raises an ImportError, with no output left behind, when either
// fails.
void SaveSetFile(const QByteArray& text, const SetFileContents& contents,
                 const OutputOptions& output);

} // namespace orvanta::import
