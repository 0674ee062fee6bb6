// The renderer's picture of the benchmark's full scene, compared with stored references:
// any change of the renderer that moves pixels (spheres, drop lines, labels, legend rows,
// grids, axes) shows here.
#include "ReferenceFrames.h"
#include "SceneView.h"
#include "SyntheticScene.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace tk;
using namespace tk::testing;

namespace {

// Runs of today's renderer on llvmpipe give the same frame to the bit, also with another
// number of rasterising threads (LP_NUM_THREADS unset, 1 and 2; the same holds for the
// sample pictures). The tolerance is only for a change that computes the same picture
// another way and lands a rounding apart: a channel may move by 8 of 255 anywhere, and
// 0.2 % of the pixels (edges of spheres, lines and glyphs, where coverage decides) may
// differ by more. A sphere or label gone or moved differs in far more pixels than that.
constexpr FrameTolerance kTolerance{8, 320 * 150 / 500};

TEST(ReferenceFrame, FullSceneLooksAsStored) {
    Scene scene;
    synthetic::Galaxies galaxies;
    synthetic::Rig rig = synthetic::BuildFullScene(scene, galaxies);
    // The benchmark's window, smaller: a panel strip above the view, which shows the top
    // legend rows on the left.
    QWidget window;
    window.resize(320, 240);
    SceneView view(&window);
    view.setGeometry(0, 90, 320, 150);
    view.SetWindowOffset(90);
    view.SetScene(&scene);
    window.show();

    // Turned as the benchmark turns it, the labels with the rig as the viewer turns them.
    const Point3F angles(280, 30, 0);
    rig.dummy.SetRotationAngle(angles);
    for (Object& label : galaxies.labels)
        label.SetRotationAngle(angles);
    EXPECT_TRUE(MatchesReference(view.GrabFrame(), "full-scene", kTolerance));
}

} // namespace
