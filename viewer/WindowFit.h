// WindowFit.h - the size the main window opens at on a given screen.
//
// The window wants its normal size: the panel in one row above a large view. A laptop
// screen of 1366 x 768, or a larger one under high-DPI scaling (whose usable area, in the
// logical pixels that widgets are sized in, is then smaller), cannot hold that; there the
// window opens maximised at the screen's usable size instead of running off its edge.
// Exports open no window and keep their own sizes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvanta {

struct WindowFit {
    QSize size;          // the window's size
    QPoint topLeft;      // where it goes; only set when it had to shrink
    bool shrunk = false; // the wanted size did not fit: fill the usable area, maximised
};

// wanted: the window's size; available: the screen's usable area (without task bars), in
// the same logical pixels. An empty area (no screen known) leaves the wanted size.
WindowFit FitWindow(QSize wanted, const QRect& available);

} // namespace orvanta
