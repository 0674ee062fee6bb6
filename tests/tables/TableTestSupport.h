// TableTestSupport.h - files for the table tests, and the parts of a read table they check.
#pragma once

#include "InputFiles.h"
#include "Table.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

// Failed comparisons show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace orvanta::tabletest {

using import::Table;
using import::TableReadOptions;

struct Files {
    QTemporaryDir dir;

    QString Path(const QString& name) const { return dir.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return file.fileName();
    }
};

// The message ReadTable raises for path, or "no error" when it reads the file.
inline QString ReadError(const QString& path, const TableReadOptions& options = {}) {
    try {
        import::ReadTable(path, options);
    } catch (const import::TableError& error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

// What a message about the file at path starts with.
inline QString Named(const QString& path, const QString& rest) {
    return DisplayPath(path) + rest;
}

inline std::vector<QStringList> Values(const Table& table) {
    std::vector<QStringList> values;
    for (const import::TableRow& row : table.Rows)
        values.push_back(row.Values);
    return values;
}

inline std::vector<std::int64_t> Places(const Table& table) {
    std::vector<std::int64_t> places;
    for (const import::TableRow& row : table.Rows)
        places.push_back(row.Place);
    return places;
}

inline QStringList Names(const Table& table) {
    QStringList names;
    for (const import::TableColumn& column : table.Columns)
        names << column.Name;
    return names;
}

inline QStringList Units(const Table& table) {
    QStringList units;
    for (const import::TableColumn& column : table.Columns)
        units << column.Unit;
    return units;
}

inline QStringList Ucds(const Table& table) {
    QStringList ucds;
    for (const import::TableColumn& column : table.Columns)
        ucds << column.Ucd;
    return ucds;
}

// The frame as one text for comparisons: "Fk5 J2000", or "none".
inline QString FrameText(const Table& table) {
    if (!table.Frame)
        return QStringLiteral("none");
    const char* names[] = {"Icrs", "Fk5", "Fk4", "Galactic", "Supergalactic"};
    QString text = QLatin1String(names[int(table.Frame->Frame)]);
    if (!table.Frame->Equinox.isEmpty())
        text += QLatin1Char(' ') + table.Frame->Equinox;
    if (!table.Frame->Epoch.isEmpty())
        text += QStringLiteral(" epoch ") + table.Frame->Epoch;
    return text;
}

} // namespace orvanta::tabletest
