// SetFileBuilder.h - writes small set files for tests: a valid header whose lines can
// be replaced one by one, an optional legend and galaxy records.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

namespace orvanta::fixture {

// A value line: the caption padded to 29 characters, then the value from column 30.
inline QString ValueLine(const QString& caption, const QString& value) {
    return caption.leftJustified(29, QLatin1Char(' '), true) + value;
}

struct SetFileBuilder {
    std::map<int, QString> header = {
        {5, QStringLiteral("Test set")},   {6, QStringLiteral("Mly")},
        {7, QStringLiteral("Equatorial")}, {8, QStringLiteral("Equatorial")},
        {9, QStringLiteral("Mly")},        {10, QStringLiteral("Red")},
        {11, QStringLiteral("0")},         {12, QStringLiteral("0")},
        {13, QStringLiteral("0")},         {14, QStringLiteral("true")},
        {15, QStringLiteral("true")},      {16, QStringLiteral("false")},
        {17, QStringLiteral("Default")},   {18, QStringLiteral("Default")},
        {19, QStringLiteral("none")}};
    QString line22 = QStringLiteral("No legend");
    QStringList body; // legend rows and records, line by line

    SetFileBuilder& Legend(const QStringList& rows) {
        line22 = QStringLiteral("Legend");
        for (const QString& row : rows)
            body << row;
        body << ValueLine(QStringLiteral("&&&"), QString()) << QStringLiteral("----");
        return *this;
    }

    SetFileBuilder& Record(const QString& name, const QString& ra, const QString& dec,
                           const QString& distance, const QString& colour = "Red",
                           const QString& line = "always", const QString& label = "always") {
        body << QStringLiteral("-----") << ValueLine("Name", name) << ValueLine("RA", ra)
             << ValueLine("Dec", dec) << ValueLine("Distance", distance)
             << ValueLine("Colour", colour) << ValueLine("Line", line) << ValueLine("Label", label)
             << QStringLiteral("type") << QStringLiteral("");
        return *this;
    }

    QStringList Lines() const {
        QStringList lines;
        for (int n = 1; n <= 4; ++n)
            lines << QStringLiteral("Free text %1").arg(n);
        for (int n = 5; n <= 19; ++n)
            lines << ValueLine(QStringLiteral("Line %1").arg(n), header.at(n));
        lines << QStringLiteral("free 20") << QStringLiteral("free 21") << line22;
        return lines + body;
    }

    // Every line followed by eol, as a saved file would be.
    QByteArray Bytes(const char* eol = "\r\n") const {
        QByteArray bytes;
        for (const QString& line : Lines())
            bytes += line.toUtf8() + eol;
        return bytes;
    }
};

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

} // namespace orvanta::fixture
