#include "WindowFit.h"

namespace orvanta {

// A window too high or too wide takes the whole usable area rather than just the missing
// side: the window system adds its frame around the given size, and only a maximised
// window is placed so that the frame fits on the screen too.
WindowFit FitWindow(QSize wanted, const QRect& available) {
    if (available.isEmpty() ||
        (wanted.width() <= available.width() && wanted.height() <= available.height()))
        return {wanted, {}, false};
    return {available.size(), available.topLeft(), true};
}

} // namespace orvanta
