// OpenedFiles.h - set files and tables opened for this run (named on the command line,
// dropped on the window or chosen with Open): they join the set list after the list file's
// entries, without touching the list file.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QComboBox;

namespace orvanta {

class OpenedFiles {
  public:
    // The list entry for the file, added when it is not there yet; returns its index. An
    // entry carries the path of the set file it stands for and shows the file's name
    // without its extension, like the list file's entries. A table is imported first (see
    // TableImport.h) into a folder of this run; throws std::runtime_error when it cannot be.
    int Add(QComboBox& list, const QString& path);

  private:
    QString ImportFolder();

    std::unique_ptr<QTemporaryDir> imports_; // the set files of imported tables
};

} // namespace orvanta
