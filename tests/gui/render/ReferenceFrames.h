// ReferenceFrames.h - a frame compared pixel by pixel with a stored reference picture.
//
// The references live in tests/fixtures/reference-frames and were drawn by the renderer as
// it was when they were stored, so they catch any change to the picture, wanted or not.
// A change to the picture that is meant: set ORVANTA_UPDATE_REFERENCES=1, run the test once
// (it then writes the references instead of comparing), look at the new pictures and commit
// them with the change. A failing comparison leaves the frame it got and a map of the
// differing pixels in the temporary folder, and says where.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tk::testing {

struct FrameTolerance {
    int channel; // a pixel differs when one of its channels moved by more than this
    int pixels;  // how many differing pixels are allowed
};

inline QString ReferencePath(const QString& name) {
    return QStringLiteral(ORVANTA_FIXTURES_DIR "/reference-frames/") + name +
           QStringLiteral(".png");
}

// Writes the frame and the map of differing pixels (white) next to each other for a look.
inline QString KeepFailedFrame(const QString& name, const QImage& frame, const QImage& map) {
    const QString folder = QDir::temp().filePath(QStringLiteral("orvanta-reference-frames"));
    QDir().mkpath(folder);
    frame.save(folder + QLatin1Char('/') + name + QStringLiteral("-got.png"));
    map.save(folder + QLatin1Char('/') + name + QStringLiteral("-differing.png"));
    return folder;
}

inline ::testing::AssertionResult MatchesReference(const QImage& got, const QString& name,
                                                   FrameTolerance tolerance) {
    const QImage frame = got.convertToFormat(QImage::Format_RGB32);
    const QString path = ReferencePath(name);
    if (std::getenv("ORVANTA_UPDATE_REFERENCES")) {
        QDir().mkpath(QFileInfo(path).path());
        if (!frame.save(path))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess() << "wrote " << path.toStdString();
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull())
        return ::testing::AssertionFailure() << "no reference picture " << path.toStdString();
    if (frame.size() != reference.size())
        return ::testing::AssertionFailure()
               << name.toStdString() << ": frame " << frame.width() << "x" << frame.height()
               << ", reference " << reference.width() << "x" << reference.height();
    QImage map(frame.size(), QImage::Format_RGB32);
    map.fill(Qt::black);
    int differing = 0, worst = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                          std::abs(qBlue(a[x]) - qBlue(b[x]))});
            worst = std::max(worst, d);
            if (d > tolerance.channel) {
                ++differing;
                map.setPixel(x, y, 0xFFFFFFFF);
            }
        }
    }
    if (differing <= tolerance.pixels)
        return ::testing::AssertionSuccess();
    const QString kept = KeepFailedFrame(name, frame, map);
    return ::testing::AssertionFailure()
           << name.toStdString() << ": " << differing << " pixels differ by more than "
           << tolerance.channel << " (at most " << tolerance.pixels << " may), the worst by "
           << worst << "; the frame and the differing pixels are in " << kept.toStdString();
}

} // namespace tk::testing
