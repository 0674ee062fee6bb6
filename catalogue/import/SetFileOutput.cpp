#include "SetFileOutput.h"

#include "CatalogueError.h"
#include "ImportError.h"
#include "InputFiles.h"
#include "SetFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvanta::import {

namespace {

bool Near(double read, double meant) {
    return std::fabs(read - meant) <= 1e-9 * std::max(1.0, std::fabs(meant));
}

// The writer puts a longitude that rounds to a full circle (24 h, 360 degrees) at 0.
bool SameLongitude(double read, double meant) {
    return Near(read, meant) || (Near(read, 0) && (Near(meant, 24) || Near(meant, 360)));
}

// What the reader took from the file is what the writer meant: every galaxy, in order,
// where it was meant to be, and nothing the reader had to leave out or warn about.
QString Difference(const GalaxySet& read, const SetFileContents& meant) {
    if (!read.Warnings.isEmpty())
        return read.Warnings.join(QLatin1Char(' '));
    if (read.GalaxyCount != int(meant.Records.size()))
        return QStringLiteral("%1 galaxies read of %2 written")
            .arg(read.GalaxyCount)
            .arg(meant.Records.size());
    if (read.LegendCount != int(meant.Legend.size()))
        return QStringLiteral("%1 legend rows read of %2 written")
            .arg(read.LegendCount)
            .arg(meant.Legend.size());
    if (read.InputSystem != meant.InputSystem || read.InputUnit != meant.InputUnit ||
        read.DisplaySystem != meant.DisplaySystem || read.DisplayUnit != meant.DisplayUnit)
        return QStringLiteral("the header reads differently");
    for (int i = 0; i < read.GalaxyCount; ++i) {
        const SetRecord& r = meant.Records[size_t(i)];
        const bool same = Near(read.Latitude[size_t(i)], r.Latitude) &&
                          Near(read.Distance[size_t(i)], r.Distance) &&
                          SameLongitude(read.Longitude[size_t(i)], r.Longitude) &&
                          read.Colour[size_t(i)] == r.Colour &&
                          read.LabelPolicy[size_t(i)] == r.LabelPolicy;
        if (!same)
            return QStringLiteral("galaxy %1 (%2) reads differently")
                .arg(i + 1)
                .arg(OneLineText(read.Name[size_t(i)]));
    }
    return QString();
}

// The check reads a copy of the bytes: QSaveFile's own temporary file may have no name
// (an unnamed file on Linux) until it is committed, and the reader opens files by name.
// A map the set names is read from the output's folder, where the viewer will look.
void ReadBack(const QByteArray& text, const SetFileContents& contents, const QString& outputPath) {
    QTemporaryDir dir;
    const QString copyPath = dir.filePath(QFileInfo(outputPath).fileName());
    QFile copy(copyPath);
    if (!dir.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size() ||
        !copy.flush())
        throw ImportError(QStringLiteral("Cannot check the set before writing it: no room for a "
                                         "temporary copy (%1).")
                              .arg(copy.errorString()));
    copy.close();
    auto set = std::make_unique<GalaxySet>();
    QString problem;
    try {
        ReadGalaxySet(copyPath, QFileInfo(outputPath).absolutePath() + QLatin1Char('/'), *set,
                      NumberFormat{});
        problem = Difference(*set, contents);
    } catch (const CatalogueError& error) {
        problem = error.Text();
    }
    if (!problem.isEmpty())
        throw ImportError(QStringLiteral("The set made for \"%1\" does not read back as it was "
                                         "meant (%2); nothing was written.")
                              .arg(DisplayPath(outputPath), problem));
}

} // namespace

void CheckOutputPath(const OutputOptions& output, const QString& inputPath) {
    const QFileInfo out(output.Path);
    if (output.Path.isEmpty())
        throw ImportError(QStringLiteral("No output file named."));
    if (!inputPath.isEmpty() && out.exists() && QFileInfo(inputPath).exists() &&
        out.canonicalFilePath() == QFileInfo(inputPath).canonicalFilePath())
        throw ImportError(QStringLiteral("The output \"%1\" is the table being imported; name "
                                         "another file with -o.")
                              .arg(DisplayPath(output.Path)));
    if (out.isDir())
        throw ImportError(QStringLiteral("The output \"%1\" is a folder; name a file.")
                              .arg(DisplayPath(output.Path)));
    if (out.exists() && !output.Force)
        throw ImportError(QStringLiteral("\"%1\" exists already; give --force to replace it.")
                              .arg(DisplayPath(output.Path)));
}

void SaveSetFile(const QByteArray& text, const SetFileContents& contents,
                 const OutputOptions& output) {
    CheckOutputPath(output, QString());
    ReadBack(text, contents, output.Path);
    QSaveFile file(output.Path);
    // Never fall back to writing the file in place: a failure would leave half a set.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw ImportError(
            QStringLiteral("Cannot write \"%1\": %2.").arg(DisplayPath(output.Path), reason));
    }
    // A file that appeared meanwhile is not replaced without --force either.
    if (!output.Force && QFileInfo::exists(output.Path)) {
        file.cancelWriting();
        CheckOutputPath(output, QString());
    }
    if (!file.commit())
        throw ImportError(QStringLiteral("Cannot write \"%1\": %2.")
                              .arg(DisplayPath(output.Path), file.errorString()));
}

} // namespace orvanta::import
