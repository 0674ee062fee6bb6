/*
 * Turns each opened file into a set-list entry keyed by its set file's path, first importing a
 * catalogue table as a set file in one temporary folder of this run; a set path already listed
 * gives back its existing index.
 */
#include "OpenedFiles.h"

#include "TableImport.h"

#include <QComboBox>
#include <QFileInfo>

#include <stdexcept>

namespace orvanta {

QString OpenedFiles::ImportFolder() {
    // The folder is made on the first import and kept by imports_, so imported set files last as
    // long as this object.
    if (!imports_) {
        imports_ = std::make_unique<QTemporaryDir>();
        if (!imports_->isValid())
            throw std::runtime_error(QStringLiteral("No folder for imported tables: %1")
                                         .arg(imports_->errorString())
                                         .toStdString());
    }
    return imports_->path();
}

int OpenedFiles::Add(QComboBox& list, const QString& path) {
    const QFileInfo info(path);
    const QString setPath = IsCatalogueTable(path) ? ImportTableAsSetFile(path, ImportFolder())
                                                   : info.absoluteFilePath();
    const int existing = list.findData(setPath);
    if (existing >= 0)
        return existing;
    list.addItem(info.completeBaseName(), setPath);
    return list.count() - 1;
}

} // namespace orvanta
