// ImportCommandLine.h - the command line of orvanta-import, read into the options of the
// import, the table reader and the output.
#pragma once

#include "ImportOptions.h"
#include "SetFileOutput.h"
#include "Table.h"

#include <QString>
#include <QStringList>

namespace orvanta::import {

struct ImportCommand {
    QString Input;
    OutputOptions Output;
    bool AddToList = false;
    ImportOptions Options;
    TableReadOptions Read;
    bool Help = false;
};

// arguments as QCoreApplication::arguments() gives them, the program first. Raises an
// ImportError naming the option for anything it cannot take. Without -o the set is
// written to the current folder, named after the table ("galaxies.csv" -> "galaxies.txt").
ImportCommand ParseImportCommandLine(const QStringList& arguments);

// The text of --help, with an example for a VizieR download and one for a CSV file.
QString ImportHelpText();

} // namespace orvanta::import
