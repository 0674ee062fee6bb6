// What the view adds over the picture: input from either surface as signals, the highlight
// ring, and rows below the view that cut the picture off without moving it.
#include "RenderHarness.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

using namespace tk;
using tk::testing::Brightest;
using tk::testing::RenderHarness;

namespace {

// The surfaces each input test runs on, in order.
constexpr SceneView::Surface Surfaces[] = {SceneView::Surface::Window, SceneView::Surface::Widget};

// A label for SCOPED_TRACE, so a failure names the surface it came from.
const char* NameOf(SceneView::Surface surface) {
    return surface == SceneView::Surface::Window ? "GL window" : "GL widget";
}

// Records what the view reports; takes the Right key only.
struct InputLog : QObject {
    // Each report becomes one line: a mouse event as its Qt event type and position (2 press, 3
    // release, 5 move), a wheel as its vertical angle, a key as its code.
    QStringList events;
    explicit InputLog(SceneView* view) {
        connect(view, &SceneView::MouseInput, this, [this](QMouseEvent* e) {
            events << QStringLiteral("mouse %1 %2,%3")
                          .arg(int(e->type()))
                          .arg(e->position().x())
                          .arg(e->position().y());
        });
        connect(view, &SceneView::WheelInput, this, [this](QWheelEvent* e) {
            events << QStringLiteral("wheel %1").arg(e->angleDelta().y());
        });
        connect(view, &SceneView::KeyInput, this, [this](QKeyEvent* e) {
            events << QStringLiteral("key %1").arg(e->key());
            // Only Right is accepted; Tab is left unaccepted so it can move the focus on.
            if (e->key() == Qt::Key_Right)
                e->accept();
        });
    }
};

// Sends to the native window or the GL widget, whichever receives input.
template <typename Send> void To(SceneView* view, Send send) {
    // The generic lambda takes either a QWindow* or a QWidget*, so one body drives both surfaces.
    if (QWindow* window = view->InputWindow())
        send(window);
    else
        send(view->InputWidget());
}

TEST(SceneViewInput, MouseWheelAndKeysComeFromEitherSurfaceInViewCoordinates) {
    for (SceneView::Surface surface : Surfaces) {
        SCOPED_TRACE(NameOf(surface));
        // The view starts 30 rows down the window, yet the positions sent to the view's own
        // surface must come back unchanged, in view coordinates.
        RenderHarness h(QSize(240, 200), 30, surface);
        // Created after the view, the line edit comes next in the focus chain, in the 30-row strip
        // above it.
        auto* after = new QLineEdit(&h.window); // next in the focus chain
        after->setGeometry(0, 0, 100, 24);
        after->show();
        h.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&h.window));
        InputLog log(h.view);

        To(h.view, [](auto* target) {
            QTest::mousePress(target, Qt::LeftButton, {}, QPoint(40, 50));
            QTest::mouseMove(target, QPoint(60, 52));
            QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(60, 52));
            QWheelEvent wheel(QPointF(60, 52), QPointF(60, 52), {}, QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
        });
        // Qt Test moves the pointer to where it presses first.
        if (log.events.value(0) == "mouse 5 40,50")
            log.events.removeFirst();
        EXPECT_EQ(log.events,
                  (QStringList{"mouse 2 40,50", "mouse 5 60,52", "mouse 3 60,52", "wheel 120"}));
        EXPECT_TRUE(h.view->HasKeyboard()) << "a press gives the view the keyboard";

        log.events.clear();
        To(h.view, [](auto* target) {
            QTest::keyClick(target, Qt::Key_Right);
            QTest::keyClick(target, Qt::Key_Tab);
        });
        // Both keys must be reported, whether accepted or not.
        EXPECT_EQ(log.events, (QStringList{QStringLiteral("key %1").arg(Qt::Key_Right),
                                           QStringLiteral("key %1").arg(Qt::Key_Tab)}));
        EXPECT_TRUE(after->hasFocus()) << "a key nobody took goes on: Tab moves the focus";
    }
}

TEST(SceneViewInput, HighlightRingsTheObjectAndLeavesNoTraceWhenCleared) {
    for (SceneView::Surface surface : Surfaces) {
        SCOPED_TRACE(NameOf(surface));
        RenderHarness h(QSize(240, 200), 0, surface);
        Object sphere = h.scene.Create(ObjectKind::Sphere);
        sphere.SetPosition(Point3F(0, 0, 15));
        sphere.SetSize(6, 6, 6);
        sphere.SetMaterialSource(h.Lit("red", 0xFFFF0000));
        const QImage plain = h.Frame();

        h.view->SetHighlight(sphere.Id(), 0xFFFFFF00);
        const QImage ringed = h.Frame();
        const QPoint centre = h.At({0, 0, 15});
        // The sphere is 3 units around its centre, so projecting a point 3 units to the right
        // gives its outline's radius in pixels.
        const int radius = h.At({3, 0, 15}).x() - centre.x(); // the sphere's outline
        // 4 pixels past the outline must be yellow, the ring's colour: strong red and green,
        // little blue.
        const QRgb band = ringed.pixel(centre + QPoint(radius + 4, 0));
        EXPECT_GT(qRed(band), 200);
        EXPECT_GT(qGreen(band), 200);
        EXPECT_LT(qBlue(band), 60);
        EXPECT_EQ(ringed.pixel(centre), plain.pixel(centre)) << "the sphere stays uncovered";
        // 12 pixels past the outline must already be dark.
        EXPECT_LT(Brightest(ringed, centre + QPoint(radius + 12, 0), 0), 10) << "a thin ring";

        sphere.SetVisible(false);
        EXPECT_LT(Brightest(h.Frame(), centre + QPoint(radius + 4, 0), 0), 10)
            << "no ring around what is not drawn";
        sphere.SetVisible(true);
        // After clearing, the frame must equal the plain one pixel for pixel.
        h.view->SetHighlight({});
        EXPECT_EQ(h.Frame(), plain);
    }
}

TEST(SceneViewInput, RowsBelowCutThePictureOffWithoutMovingIt) {
    auto build = [](RenderHarness& h) {
        h.LookFrom(260, 20, 0);
        Object sphere = h.scene.Create(ObjectKind::Sphere);
        sphere.SetPosition(Point3F(5, 5, 5));
        sphere.SetSize(4, 4, 4);
        sphere.SetMaterialSource(h.Lit("red", 0xFFFF0000));
        Object grid = h.scene.Create(ObjectKind::Grid3D);
        grid.SetSize(50, 50, 0.001f);
        grid.SetFrequency(5);
    };
    RenderHarness whole(QSize(640, 480), 90);
    build(whole);
    RenderHarness cut(QSize(640, 480), 90);
    // The cut view is 480 - 90 - 40 = 350 rows tall, and the 40 rows below it are declared with
    // SetRowsBelow.
    cut.view->resize(640, 480 - 90 - 40);
    cut.view->SetRowsBelow(40);
    build(cut);
    const QImage a = whole.Frame();
    const QImage b = cut.Frame();
    ASSERT_EQ(b.size(), QSize(640, 350));
    int differing = 0;
    // Both frames are compared at the same coordinates, so the picture must not move; a pixel
    // counts when it differs by more than 24.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (std::abs(Brightest(a, QPoint(x, y), 0) - Brightest(b, QPoint(x, y), 0)) > 24)
                ++differing;
    EXPECT_LT(differing, 20) << "the same picture, its bottom rows left out";
    EXPECT_GT(qRed(b.pixel(cut.At({5, 5, 5}))), 150);
}

} // namespace
