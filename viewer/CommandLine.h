// CommandLine.h - what the viewer is asked to do when started with arguments.
//
// Without arguments the viewer starts as it always has: the list file's sets, the first one
// rendered, the window shown. Arguments can add set files, pick the set, run a view script
// and export the view as a picture or as numbered frames instead of showing the window.
#pragma once

#include "ViewScript.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QCommandLineParser;

namespace orvanta {

// Largest side of an exported picture: 8192 x 8192 at 4 bytes a pixel is 256 MB, twice
// over while it is read back and written.
inline constexpr int MaxExportSide = 8192;
inline constexpr int MinExportSide = 16;
// Frame files are numbered with five digits.
inline constexpr int MaxExportFrames = 99999;
inline constexpr int MaxFramesPerSecond = 240;

struct ViewerOptions {
    QStringList SetFiles;             // as given; read from their own folders
    QString SetEntry;                 // --set: the list entry to render first
    std::vector<ScriptSource> Script; // --do and --script, in the order given
    QString Snapshot;                 // --snapshot FILE.png
    QString FramesFolder;             // --frames DIR
    int FramesPerSecond = 25;
    double Seconds = 0;
    QSize Size; // --size; empty: the view's size in the normal window
    bool Declutter = false; // --declutter: overlapping labels leave only the nearer one

    bool Exports() const { return !Snapshot.isEmpty() || !FramesFolder.isEmpty(); }
    int FrameCount() const;
};

struct CommandLineResult {
    std::optional<ViewerOptions> Options; // empty when Error or Help is set
    QString Error;                        // what is wrong, naming the option
    QString Help;                         // --help: the text to print
};

// `arguments` include the program name first, as QCoreApplication::arguments() gives them.
CommandLineResult ParseViewerCommandLine(const QStringList& arguments);

} // namespace orvanta
