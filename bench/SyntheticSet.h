// SyntheticSet.h - a set file of MaxGalaxies galaxies for the benchmarks: equatorial input
// shown supergalactic in Mly, as the largest shipped sample is, with 10-character names
// and every line and label following its switch (both on).
#pragma once

#include "GalaxyTypes.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace orvanta::bench {

// The caption is padded with spaces to 29 characters and then the value follows; a longer caption
// is not cut.
inline QString ValueLine(const char* caption, const QString& value) {
    return QString::fromLatin1(caption).leftJustified(29, QLatin1Char(' ')) + value;
}

// Four title lines, fifteen Header lines, two blanks and "No legend" come first. Each galaxy then
// gets a "-----" separator, seven value lines, a description line and a blank line.
inline void WriteSyntheticSet(const QString& path) {
    QStringList lines = {"Synthetic set", "for the benchmarks", "", ""};
    const char* header[] = {"Synthetic galaxies",
                            "kpc",
                            "Equatorial",
                            "Supergalactic",
                            "Mly",
                            "Blue",
                            "0",
                            "0",
                            "0",
                            "true",
                            "true",
                            "true",
                            "Default",
                            "Default",
                            "none"};
    for (const char* value : header)
        lines << ValueLine("Header", QString::fromLatin1(value));
    lines << ""
          << ""
          << "No legend";
    // Because % binds tighter than +, the distance is 500 + (i * 37 % 90000). For example, i = 5
    // gives RA 39595 % 24000 / 1000 = 15.595 and a distance of 685. Odd i are Yellow and even i
    // are GreenBlue.
    for (int i = 0; i < MaxGalaxies; ++i) {
        lines << "-----"
              << ValueLine("Name", QStringLiteral("NGC %1").arg(i, 6, 10, QLatin1Char('0')))
              << ValueLine("RA", QString::number((i * 7919 % 24000) / 1000.0, 'f', 6))
              << ValueLine("Dec", QString::number((i * 104729 % 180000) / 1000.0 - 90, 'f', 6))
              << ValueLine("Distance", QString::number(500 + i * 37 % 90000))
              << ValueLine("Colour", i % 2 ? "Yellow" : "GreenBlue") << ValueLine("Line", "follow")
              << ValueLine("Label", "follow") << "Spiral galaxy"
              << "";
    }
    QFile file(path);
    // If the open fails, nothing is written and no error is reported. Every line ends in CRLF, the
    // last one included.
    if (file.open(QIODevice::WriteOnly))
        file.write((lines.join("\r\n") + "\r\n").toUtf8());
}

} // namespace orvanta::bench
