// TableReaders.h - one reader per format, behind ReadTable. Each gets the file's content
// (the bytes, or for a VOTable the open file, which is streamed) and the path for its
// messages, and returns the columns, rows and frame; ReadTable fills in the rest.
#pragma once

#include "Table.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace orvanta::import {

Table ReadCsvTable(const QByteArray& bytes, const QString& path, const TableReadOptions& options);
Table ReadVizierTable(const QByteArray& bytes, const QString& path,
                      const TableReadOptions& options);
Table ReadVoTable(QIODevice& device, const QString& path, const TableReadOptions& options);
Table ReadFitsTable(QByteArray bytes, const QString& path, const TableReadOptions& options);

} // namespace orvanta::import
