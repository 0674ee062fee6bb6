// TableFixture.h - tables made in memory, as a reader would have made them from a file,
// and a set file's text read back with the viewer's own reader.
#pragma once

#include "CatalogueError.h"
#include "SetFileReader.h"
#include "Table.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orvanta::import::fixture {

inline TableColumn Column(const QString& name, const QString& unit = {}, const QString& ucd = {}) {
    return {name, unit, ucd, {}};
}

// Rows stand on lines 2, 3, ... as under a header line.
inline Table MakeTable(std::vector<TableColumn> columns, const std::vector<QStringList>& rows,
                       const QString& path = QStringLiteral("/data/table.csv")) {
    Table table;
    table.Path = path;
    table.Columns = std::move(columns);
    std::int64_t line = 2;
    for (const QStringList& values : rows)
        table.Rows.push_back({line++, values});
    return table;
}

// The set file's text read by ReadGalaxySet, as the viewer reads it.
inline std::unique_ptr<GalaxySet> ReadBack(const QByteArray& text) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the set file");
    file.close();
    auto set = std::make_unique<GalaxySet>();
    ReadGalaxySet(path, dir.path() + QLatin1Char('/'), *set, NumberFormat{});
    return set;
}

} // namespace orvanta::import::fixture
