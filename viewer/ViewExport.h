// ViewExport.h - pictures and numbered frames of the 3D view, written to files.
//
// Every file is written to a temporary file beside it and renamed into place when complete,
// so a full disk or a cut-off run never leaves a half-written picture under the final name.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace orvanta {

// Writes `picture` as PNG; throws std::runtime_error naming the file when it cannot.
void WritePicture(const QImage& picture, const QString& path);

// The file name of frame `number` (from 1) in `folder`: folder/frame-00001.png.
QString FrameFileName(const QString& folder, int number);

struct FrameRun {
    QString Folder;                         // made when missing
    int Count = 0;                          // frames to write
    double Step = 0;                        // seconds of animation between two frames
    std::function<QImage()> Grab;           // the view as it is now
    std::function<void(double)> Advance;    // runs the animations on by that many seconds
    std::function<void(int, int)> Progress; // frame written, of Count
};

// Frame k shows the animations (k - 1) * Step seconds after the start, so a turn of 40 s at
// 25 frames a second is frames 1 to 1000 and frame 1001 would be frame 1 again: the movie
// loops without a doubled frame.
void WriteFrames(const FrameRun& run);

} // namespace orvanta
