// Pixel checks of grabbed frames: each draws a small scene and looks at the pixels where
// the conventions say something must (or must not) appear. Tolerances absorb rasterising.
#include "RenderHarness.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::Brightest;
using tk::testing::RenderHarness;

// Looking straight down from 70, the probes assume lines every 5 units and edges at ±25: (5, 2.5)
// lies on the line x = 5, (-2.5, -25) on the edge y = -25, (2.5, 2.5) in the middle of a cell and
// (27.5, 2.5) 2.5 units past the x = 25 edge.
TEST(Render, GridLinesAreDrawnOnTheFloor) {
    RenderHarness h;
    h.LookDownFrom(70);
    Object grid = h.scene.Create(ObjectKind::Grid3D);
    grid.SetSize(50, 50, 0.001f);
    grid.SetFrequency(5);
    grid.SetLineColor(0xFFFFFFFF);
    const QImage frame = h.Frame();
    // Brightest searches one pixel around each projected point, because a one-pixel line may land
    // beside it; 150 and 20 keep a white line and the dark background well apart.
    EXPECT_GT(Brightest(frame, h.At({5, 2.5f, 0})), 150) << "on the line x = 5";
    EXPECT_GT(Brightest(frame, h.At({-2.5f, -25, 0})), 150) << "on the edge y = -25";
    EXPECT_LT(Brightest(frame, h.At({2.5f, 2.5f, 0})), 20) << "inside a square";
    EXPECT_LT(Brightest(frame, h.At({27.5f, 2.5f, 0})), 20) << "beyond the grid";
}

TEST(Render, SphereShowsItsMaterialAtItsProjectedCentre) {
    // Both surfaces: the GL widget grabs its own frame, the GL window renders offscreen.
    for (SceneView::Surface surface : {SceneView::Surface::Window, SceneView::Surface::Widget}) {
        // Each pass builds its own harness, so the two surfaces share no window, scene or view.
        RenderHarness h(QSize(240, 200), 0, surface);
        Object sphere = h.scene.Create(ObjectKind::Sphere);
        sphere.SetPosition(Point3F(3, 0, 15));
        sphere.SetSize(6, 6, 6);
        sphere.SetMaterialSource(h.Lit("red", 0xFFFF0000));
        const QImage frame = h.Frame();
        // The material is pure red, so the centre must be strongly red with little green or blue;
        // 90 leaves room for the specular and ambient terms.
        const QRgb centre = frame.pixel(h.At({3, 0, 15}));
        EXPECT_GT(qRed(centre), 150);
        EXPECT_LT(qGreen(centre), 90);
        EXPECT_LT(qBlue(centre), 90);
        // A size of 6 gives the sphere 3 units from its centre, so z = 18.6 lies just past its top
        // and z = 17.7 lies inside, near the rim.
        EXPECT_LT(Brightest(frame, h.At({3, 0, 15 + 3.6f}), 0), 10) << "just above the sphere";
        EXPECT_GT(qRed(frame.pixel(h.At({3, 0, 15 + 2.7f}))), 40) << "its dark side is not black";
    }
}

TEST(Render, CylindersLieAlongTheirLongestDimensionAndConesPointAlongMinusY) {
    struct Case {
        ObjectKind kind;
        Point3F rotation, size;
        QVector3D filled, empty;
    };
    // A cylinder 20 long along x covers a point 8 to the side but not one 8 above; the same
    // cylinder along z swaps the two; along y it points away from the camera and shows only a
    // small disc at its centre.
    const Case cases[] = {
        {ObjectKind::Cylinder, {}, {20, 0.5, 0.5}, {8, 0, 15}, {0, 0, 23}},
        {ObjectKind::Cylinder, {}, {0.5, 0.5, 20}, {0, 0, 23}, {8, 0, 15}},
        {ObjectKind::Cylinder, {}, {0.5, 20, 0.5}, {0, 0, 15}, {8, 0, 15}},
        // The arrowhead at (0, 0, 90): wide base towards -x, apex towards +x.
        {ObjectKind::Cone, {0, 0, 90}, {6, 6, 6}, {-2.5f, 0, 15 + 2.2f}, {2.5f, 0, 15 + 2.2f}},
    };
    for (const Case& c : cases) {
        RenderHarness h;
        Object shape = h.scene.Create(c.kind);
        shape.SetPosition(Point3F(0, 0, 15));
        shape.SetRotationAngle(c.rotation);
        shape.SetSize(c.size.X, c.size.Y, c.size.Z);
        shape.SetMaterialSource(h.Lit("silver", 0xFFC0C0C0));
        const QImage frame = h.Frame();
        // Silver is 192 in each channel, so 60 demands a lit surface and 10 nothing at all; a
        // radius of 0 reads the single pixel.
        EXPECT_GT(Brightest(frame, h.At(c.filled), 0), 60) << int(c.kind) << " " << c.size.X;
        EXPECT_LT(Brightest(frame, h.At(c.empty), 0), 10) << int(c.kind) << " " << c.size.X;
    }
}

// The cylinder is 0.01 units wide, far less than a pixel at this distance, and 20 long, reaching
// from z = 0 to z = 20 around its centre at 10.
TEST(Render, DropLineThinnerThanAPixelStaysVisible) {
    RenderHarness h;
    Object line = h.scene.Create(ObjectKind::Cylinder);
    line.SetPosition(Point3F(0, 0, 10));
    line.SetSize(0.01f, 0.01f, 20);
    line.SetMaterialSource(h.Lit("white", 0xFFFFFFFF));
    const QImage frame = h.Frame();
    // Three heights along its length, each allowed to be faint (over 15), since the line must only
    // stay visible and not bright.
    for (float z : {2.0f, 10.0f, 18.0f})
        EXPECT_GT(Brightest(frame, h.At({0, 0, z})), 15) << z;
}

TEST(Render, PlaneTextureTopLeftLiesAtPlusXPlusYUnderTheGrid) {
    RenderHarness h;
    h.LookDownFrom(70);
    Object grid = h.scene.Create(ObjectKind::Grid3D);
    grid.SetSize(50, 50, 0.001f);
    grid.SetFrequency(5);
    // The line colour has zero alpha; the probe at (20, 2) sits on the line x = 20 and still has
    // to show the texture.
    grid.SetLineColor(0x00000000);
    // The plane is a child of the grid and sits 0.01 below it.
    Object plane = h.scene.Create(ObjectKind::Plane, "Plane1", grid.Id());
    plane.SetPosition(Point3F(0, 0, -0.01));
    plane.SetRotationAngle(Point3F(0, 180, 270));
    plane.SetSize(50, 50, 0.001f);
    Material* material = h.scene.CreateMaterial("LightMaterialSourcePlane");
    QImage picture(64, 32, QImage::Format_RGB32); // not square: rows and columns differ
    picture.fill(QColor(0, 0, 255));
    // Only the top-left quarter of the picture, columns 0 to 31 of 64 and rows 0 to 15 of 32,
    // turns red; the rest stays blue.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixelColor(x, y, QColor(255, 0, 0));
    material->SetTexture(picture);
    plane.SetMaterialSource(material);
    const QImage frame = h.Frame();
    struct Probe {
        QVector3D at;
        bool red;
    };
    // Rows run towards x = -25 and columns towards y = -25.
    for (const Probe& p : {Probe{{12.5f, 12.5f, 0}, true}, Probe{{-12.5f, 12.5f, 0}, false},
                           Probe{{12.5f, -12.5f, 0}, false}, Probe{{20, 2, 0}, true}}) {
        // Each probe compares red against blue, so the lighting level does not matter, and needs
        // the stronger channel above 100 so that a dark pixel cannot pass.
        const QRgb c = frame.pixel(h.At(p.at));
        EXPECT_EQ(qRed(c) > qBlue(c), p.red) << p.at.x() << "," << p.at.y();
        EXPECT_GT(std::max(qRed(c), qBlue(c)), 100);
    }
    // x = 30 is 5 units past the plane's edge at 25.
    EXPECT_LT(Brightest(frame, h.At({30, 0, 0}), 0), 5) << "nothing beyond the plane";
}

namespace {

// Bounding box of the bright pixels of a frame.
QRect Ink(const QImage& frame) {
    // A default QRect is null, and uniting it with the first 1x1 rect gives that rect, so the box
    // grows from the first bright pixel; with no pixel of green above 128 it stays empty.
    QRect box;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qGreen(frame.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(Render, TextFillsItsBoxByWrapModeAndShowsOnlyItsFront) {
    struct Case {
        WrapMode mode;
        float width;
        float turn; // about Y; 180 shows the back
        bool visible;
        double inkWidthShare; // of the projected box
    };
    // The Fit case is judged in its own branch against a fixed share of 0.6, not against
    // inkWidthShare.
    const Case cases[] = {
        {WrapMode::Stretch, 20, 0, true, 0.9},
        {WrapMode::Fit, 40, 0, true, 0.0}, // Fit: narrower than its wide box, centred
        {WrapMode::Stretch, 20, 180, false, 0},
    };
    for (const Case& c : cases) {
        RenderHarness h;
        Object text = h.scene.Create(ObjectKind::Text3D);
        text.SetText("HHHH");
        text.SetWordWrap(false);
        text.SetWrapMode(c.mode);
        // A height of 8 centred at z = 15 makes the box span z = 11 to 19, the range the height
        // checks below project.
        text.SetSize(c.width, 8, 0.3f);
        text.SetPosition(Point3F(0, 0, 15));
        text.SetRotationAngle(Point3F(270, c.turn, 0));
        // No colours are set on this material; Ink counts only pixels whose green exceeds 128.
        Material* white = h.scene.CreateMaterial("labels");
        text.SetMaterialSource(white);
        const QRect ink = Ink(h.Frame());
        if (!c.visible) {
            EXPECT_TRUE(ink.isEmpty()) << "a text seen from behind is not drawn";
            continue;
        }
        // The box edges at x = ±width/2 (±10 for width 20) are projected to get the box's width in
        // pixels.
        const QPoint left = h.At({-c.width / 2, 0, 15});
        const QPoint right = h.At({c.width / 2, 0, 15});
        const double boxWidth = right.x() - left.x();
        ASSERT_FALSE(ink.isEmpty());
        // The ink's horizontal centre must lie within 3 pixels of the projected centre of the box.
        EXPECT_NEAR(ink.center().x(), h.At({0, 0, 15}).x(), 3) << "centred";
        if (c.mode == WrapMode::Stretch) {
            EXPECT_GT(ink.width(), c.inkWidthShare * boxWidth);
            EXPECT_LE(ink.width(), boxWidth + 2);
            // Image y grows downward, so z = 11 projects below z = 19 and the difference is the
            // box's height in pixels; the ink must fill over half of it.
            EXPECT_GT(ink.height(), 0.5 * (h.At({0, 0, 11}).y() - h.At({0, 0, 19}).y()));
        } else {
            EXPECT_LT(ink.width(), 0.6 * boxWidth) << "Fit keeps the text's aspect";
            EXPECT_GT(ink.height(), 0.5 * (h.At({0, 0, 11}).y() - h.At({0, 0, 19}).y()));
        }
    }
}

TEST(Render, DeclutterLeavesOnlyTheNearerOfOverlappingTexts) {
    RenderHarness h;
    // A green text behind a red one, a little higher: where they overlap on screen, the red
    // one is nearer the camera (which looks along +y from y = -70).
    auto add = [&](quint32 argb, Point3F at) {
        Object text = h.scene.Create(ObjectKind::Text3D);
        text.SetText("HHHH");
        text.SetWordWrap(false);
        text.SetSize(20, 8, 0.3f);
        text.SetPosition(at);
        text.SetRotationAngle(Point3F(270, 0, 0));
        // The material name follows the colour, so each text gets a separate material.
        text.SetMaterialSource(h.Lit(argb == 0xFFFF0000 ? "red" : "green", argb));
    };
    add(0xFF00FF00, {0, 30, 19});
    add(0xFFFF0000, {0, 0, 15});
    enum Channel { Red, Green };
    // Counts the pixels whose chosen channel is over 150; the green text is measured by green and
    // the red one by red.
    auto count = [](const QImage& frame, Channel channel) {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb c = frame.pixel(x, y);
                n += (channel == Red ? qRed(c) : qGreen(c)) > 150 ? 1 : 0;
            }
        return n;
    };
    // The first frame is taken before declutter is turned on, so it shows the default.
    const QImage all = h.Frame();
    h.view->SetDeclutterTexts(true);
    const QImage decluttered = h.Frame();
    EXPECT_GT(count(all, Green), 50) << "off (the default): both texts";
    EXPECT_EQ(count(decluttered, Green), 0) << "on: the farther text is left out";
    // The nearer text may change by at most 5 pixels once the farther one is left out.
    EXPECT_NEAR(count(decluttered, Red), count(all, Red), 5) << "the nearer one stays";
}

TEST(Render, LeavingOutTheGlyphsThatSolidsHideChangesNoPixel) {
    for (SceneView::Surface surface : {SceneView::Surface::Window, SceneView::Surface::Widget}) {
        RenderHarness h(QSize(240, 200), 0, surface);
        // Rows of labels behind, among and in front of a wall of spheres and drop lines, on
        // a floor: some hidden wholly, some in part, some not at all. Enough glyphs (3,456)
        // for the renderer to look for hidden ones.
        Material* white = h.Lit("white", 0xFFFFFFFF);
        Material* red = h.Lit("red", 0xFFFF2020);
        Object floor = h.scene.Create(ObjectKind::Plane);
        floor.SetSize(60, 60, 1);
        floor.SetMaterialSource(h.Lit("blue", 0xFF3060FF));
        for (int i = 0; i < 64; ++i) {
            // i % 8 and i / 8 lay the 64 sphere and line pairs out on an 8 by 8 grid from -14 to
            // 14 in steps of 4; for i = 0 both are -14, and for i = 63 both are 14.
            const float x = float(i % 8) * 4 - 14, y = float(i / 8) * 4 - 14;
            Object sphere = h.scene.Create(ObjectKind::Sphere);
            sphere.SetPosition(Point3F(x, y, 12));
            sphere.SetSize(3.5f, 3.5f, 3.5f);
            sphere.SetMaterialSource(red);
            Object line = h.scene.Create(ObjectKind::Cylinder);
            line.SetPosition(Point3F(x, y, 6));
            line.SetSize(0.2f, 0.2f, 12);
            line.SetMaterialSource(white);
            // A small label right behind its sphere, a wide one behind it, one in front.
            for (int kind = 0; kind < 3; ++kind) {
                Object label = h.scene.Create(ObjectKind::Text3D);
                label.SetText("NGC 000123 UGC 004567");
                label.SetWordWrap(false);
                // Kind 0 is 2.5 by 0.3 at y + 2, kind 1 is 9 by 1 at y + 2, and kind 2 is 9 by 1
                // at y - 2.5, nearer the camera; 192 labels of 18 non-space characters give the
                // glyph count above.
                label.SetSize(kind == 0 ? 2.5f : 9, kind == 0 ? 0.3f : 1, 0.3f);
                label.SetPosition(Point3F(x, y + (kind == 2 ? -2.5f : 2.0f), 12));
                label.SetRotationAngle(Point3F(270, 0, 0));
                label.SetMaterialSource(white);
            }
        }
        h.LookFrom(250, 10, 0);
        // The first frame is grabbed before SetCullCovered(false) and the second after it; every
        // pixel of the two must be equal.
        const QImage culled = h.Frame();
        h.view->SetCullCovered(false);
        const QImage all = h.Frame();
        ASSERT_EQ(culled.size(), all.size());
        int differing = 0;
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x)
                differing += culled.pixel(x, y) != all.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << (surface == SceneView::Surface::Window ? "window" : "widget");
    }
}

TEST(Render, StripViewIsTheLowerPartOfTheFullWindowViewAndScreenObjectsKeepWindowPixels) {
    // The same scene is built into both harnesses, so only the strip above the view differs.
    auto build = [](RenderHarness& h) {
        h.LookFrom(260, 20, 0);
        Material* red = h.Lit("red", 0xFFFF0000);
        Object sphere = h.scene.Create(ObjectKind::Sphere);
        sphere.SetPosition(Point3F(5, 5, 30));
        sphere.SetSize(4, 4, 4);
        sphere.SetMaterialSource(red);
        Object grid = h.scene.Create(ObjectKind::Grid3D);
        grid.SetSize(50, 50, 0.001f);
        grid.SetFrequency(5);
        Object legend = h.scene.Create(ObjectKind::Sphere);
        // Screen objects take their position in window pixels: the legend at (35, 144) and the
        // caption at (56, 110).
        legend.SetProjection(Projection::Screen);
        legend.SetPosition(Point3F(35, 144, 0));
        legend.SetSize(18, 18, 18);
        legend.SetMaterialSource(red);
        Object caption = h.scene.Create(ObjectKind::Text3D);
        caption.SetProjection(Projection::Screen);
        caption.SetText("Caption");
        caption.SetWordWrap(false);
        caption.SetSize(42, 24, 0.3f);
        caption.SetPosition(Point3F(56, 110, 0));
    };
    RenderHarness full(QSize(1306, 855), 0);
    build(full);
    // An offset of 90 leaves the view 855 - 90 = 765 rows, which the size check below expects.
    RenderHarness strip(QSize(1306, 855), 90);
    build(strip);
    const QImage a = full.Frame();
    const QImage b = strip.Frame();
    ASSERT_EQ(b.size(), QSize(1306, 765));
    int differing = 0;
    // Every third pixel is sampled, strip row y against full-window row y + 90; a pixel counts
    // only if its brightness falls in a different band of 16 and also differs by more than 24, so
    // 100 against 120 passes while 100 against 130 counts.
    for (int y = 0; y < b.height(); y += 3)
        for (int x = 0; x < b.width(); x += 3)
            if (Brightest(a, QPoint(x, y + 90), 0) / 16 != Brightest(b, QPoint(x, y), 0) / 16 &&
                std::abs(Brightest(a, QPoint(x, y + 90), 0) - Brightest(b, QPoint(x, y), 0)) > 24)
                ++differing;
    EXPECT_LT(differing, 40) << "the strip view shows the full view's lower part";
    // Window (35, 144) is strip pixel (35, 54); 12 pixels to the right must lie outside the
    // 18-wide sphere.
    EXPECT_GT(qRed(b.pixel(35, 144 - 90)), 150) << "screen sphere at window (35, 144)";
    EXPECT_LT(Brightest(b, QPoint(35 + 12, 144 - 90), 0), 10);
    // Window y 110 is strip row 20; 20 rows higher, at the strip's top row, nothing of the caption
    // may show.
    EXPECT_GT(Brightest(b, QPoint(56, 110 - 90), 12), 200) << "caption at window y 110";
    EXPECT_LT(Brightest(b, QPoint(56, 110 - 90 - 20), 2), 10);
}

TEST(Render, ViewDrawsAgainWhenTheSceneChangesAndOnlyThen) {
    for (SceneView::Surface surface : {SceneView::Surface::Window, SceneView::Surface::Widget}) {
        RenderHarness h(QSize(160, 120), 0, surface);
        Object sphere = h.scene.Create(ObjectKind::Sphere);
        // The spy is attached before waiting for exposure, so frames drawn during it are counted
        // too.
        QSignalSpy frames(h.view, &SceneView::FrameSwapped);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window));
        // A frame may already have come before the wait begins, so the count is checked first.
        ASSERT_TRUE(frames.count() > 0 || frames.wait(3000));
        // The window system may ask for a few repaints while the window settles (exposure,
        // resizes); wait until frames stop coming before checking that none follow.
        for (int settle = 0; settle < 20 && frames.wait(300); ++settle) {
        }
        const int drawn = h.view->FrameCount();
        // With no change, 300 ms must pass without a new frame.
        QTest::qWait(300);
        EXPECT_EQ(h.view->FrameCount(), drawn) << "nothing changed: no frame";
        // The position change alone must lead to a frame; nothing asks for a redraw.
        sphere.SetPositionX(2);
        EXPECT_TRUE(frames.wait(3000));
        EXPECT_GT(h.view->FrameCount(), drawn) << "a change draws a frame by itself";
    }
}

// A change is drawn as soon as the event loop has handled what was posted, not behind the
// window system's update timer, and changes made together come out in one frame.
TEST(Render, ChangesAreDrawnAtOnceAndTogether) {
    for (SceneView::Surface surface : {SceneView::Surface::Window, SceneView::Surface::Widget}) {
        RenderHarness h(QSize(160, 120), 0, surface);
        Object sphere = h.scene.Create(ObjectKind::Sphere);
        QSignalSpy frames(h.view, &SceneView::FrameSwapped);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window));
        ASSERT_TRUE(frames.count() > 0 || frames.wait(3000));
        for (int settle = 0; settle < 20 && frames.wait(300); ++settle) {
        }
        const int drawn = h.view->FrameCount();
        sphere.SetPositionX(2);
        sphere.SetPositionY(1);
        // Two position changes and an explicit Redraw are the three requests that must end up in
        // one frame.
        h.view->Redraw();
        // Nothing is drawn while the calls are still running; the frame waits for the posted
        // events.
        EXPECT_EQ(h.view->FrameCount(), drawn) << "drawn once the change is complete";
        // Delivering the posted events alone must draw exactly one frame, with no timer involved.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(h.view->FrameCount(), drawn + 1) << "no timer waited for";
        // Waiting 100 ms more must bring no second frame.
        QTest::qWait(100);
        EXPECT_EQ(h.view->FrameCount(), drawn + 1) << "one frame for the three changes";
    }
}

// The GL window hears of its own end (it is hidden) while the view is being destroyed; it
// must not hand that to the part of the view already gone (the sanitizers' build checks).
TEST(Render, ViewDestroyedWhileShownEndsCleanly) {
    for (SceneView::Surface surface : {SceneView::Surface::Window, SceneView::Surface::Widget}) {
        QWidget window;
        window.resize(160, 120);
        // The unique_ptr owns the view, and the window is its parent, so the view is destroyed
        // here rather than with the window.
        auto view = std::make_unique<SceneView>(&window, surface);
        view->setGeometry(0, 0, 160, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Destroying the view while it is shown must remove every widget it put under the window;
        // findChildren searches all descendants.
        view.reset();
        EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    }
}

TEST(Render, SceneDestroyedBeforeItsViewLeavesTheBackground) {
    RenderHarness h;
    // The scene lives apart from the harness, so it can be destroyed while the view still shows
    // it.
    auto scene = std::make_unique<Scene>();
    Object sphere = scene->Create(ObjectKind::Sphere);
    sphere.SetSize(40, 40, 40);
    h.view->SetScene(scene.get());
    // With a size of 40 the sphere covers the frame's middle pixel (120, 100) of the 240 by 200
    // view.
    EXPECT_GT(Brightest(h.Frame(), QPoint(120, 100), 0), 50);
    // Once the scene is gone, the view must drop its pointer to it and draw only the background.
    scene.reset();
    EXPECT_EQ(h.view->GetScene(), nullptr);
    EXPECT_LT(Brightest(h.Frame(), QPoint(120, 100), 0), 5);
}
