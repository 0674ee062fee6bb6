// TableImport.h - catalogue tables opened in the viewer: made into a set file with the
// importer's own code and defaults, as `orvanta-import TABLE` would, so that the viewer
// reads and shows them like any set.
#pragma once

#include <QString>

namespace orvanta {

// Whether a file is a table to import rather than a set file: FITS and VOTable by their
// content, otherwise anything not named .txt (CSV, TSV and VizieR downloads).
bool IsCatalogueTable(const QString& path);

// Imports the table and writes its set file into `folder` (named after the table, replacing
// an earlier import of the same name); returns the set file's path. Throws
// std::runtime_error with the importer's message; when columns could not be found it adds
// the orvanta-import command that would pick them.
QString ImportTableAsSetFile(const QString& tablePath, const QString& folder);

} // namespace orvanta
