/*
 * Checks FitWindow against a table of usable screen areas: a normal window that fits keeps its
 * size, and one too wide or too tall takes the whole area and its top-left.
 */
#include "WindowFit.h"

#include <gtest/gtest.h>

using namespace orvanta;

namespace {

// The normal window against usable screen areas, in logical pixels.
TEST(WindowFit, OpensAtTheUsableSizeOnlyWhenTheNormalSizeDoesNotFit) {
    const QSize normal(1306, 855);
    const struct {
        const char* screen;
        QRect available;
        bool shrunk;
        QSize size;
        QPoint topLeft;
    } cases[] = {
        {"full HD, task bar below", {0, 0, 1920, 1040}, false, normal, {}},
        {"exactly the normal size", {0, 0, 1306, 855}, false, normal, {}},
        {"laptop 1366 x 768, task bar below", {0, 0, 1366, 728}, true, {1366, 728}, {0, 0}},
        {"2560 x 1440 at 200 %", {0, 0, 1280, 720}, true, {1280, 720}, {0, 0}},
        {"1280 x 1024: too narrow only", {0, 0, 1280, 1024}, true, {1280, 1024}, {0, 0}},
        {"second screen, top bar", {1920, 27, 1366, 741}, true, {1366, 741}, {1920, 27}},
        {"no screen known", {}, false, normal, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // The top-left is compared only when the window is shrunk; an empty area keeps the normal
        // size, and an area exactly the normal size still counts as a fit.
        const WindowFit fit = FitWindow(normal, c.available);
        EXPECT_EQ(fit.shrunk, c.shrunk);
        EXPECT_EQ(fit.size, c.size);
        if (c.shrunk) {
            EXPECT_EQ(fit.topLeft, c.topLeft);
        }
    }
}

} // namespace
