/*
 * Writes grabbed pictures of the view as PNG files, either one picture or a numbered run of
 * frames, and reports every failure as std::runtime_error naming the native path. WriteFrames
 * makes the folder and then, for each frame, moves the animations on (except before the first),
 * grabs the view, writes it through WritePicture and reports progress.
 */
#include "ViewExport.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

#include <stdexcept>

namespace orvanta {

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

void WritePicture(const QImage& picture, const QString& path) {
    if (picture.isNull())
        Fail(QStringLiteral("The view could not be drawn for \"%1\" (no OpenGL context).")
                 .arg(QDir::toNativeSeparators(path)));
    // Each Fail before commit() leaves the QSaveFile uncommitted, and it discards its temporary
    // when it is destroyed during the throw.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("Cannot write \"%1\": %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    QImageWriter writer(&file, "png");
    if (!writer.write(picture))
        Fail(QStringLiteral("Cannot write \"%1\": %2")
                 .arg(QDir::toNativeSeparators(path), writer.errorString()));
    if (!file.commit())
        Fail(QStringLiteral("Cannot write \"%1\": %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
}

QString FrameFileName(const QString& folder, int number) {
    // Padding to five digits keeps names sorting in frame order up to 99999: number 42 gives
    // frame-00042.png.
    return QDir(folder).filePath(
        QStringLiteral("frame-%1.png").arg(number, 5, 10, QLatin1Char('0')));
}

void WriteFrames(const FrameRun& run) {
    if (!QDir().mkpath(run.Folder))
        Fail(QStringLiteral("Cannot make the folder \"%1\".")
                 .arg(QDir::toNativeSeparators(run.Folder)));
    for (int number = 1; number <= run.Count; ++number) {
        // Frame 1 shows the state at the call, and each later frame is one Step further on: with a
        // Step of 0.04, frame 3 shows 0.08 s.
        if (number > 1)
            run.Advance(run.Step);
        WritePicture(run.Grab(), FrameFileName(run.Folder, number));
        // Progress is optional, and an empty std::function is skipped. A Count of 0 writes nothing
        // but still makes the folder.
        if (run.Progress)
            run.Progress(number, run.Count);
    }
}

} // namespace orvanta
