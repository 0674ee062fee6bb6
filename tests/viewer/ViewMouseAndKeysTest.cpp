// The 3D view of the real main window driven with synthetic mouse and key events, sent to
// the native GL window that receives them: every gesture moves the bars and their value
// labels; picking, the selection with its ring and status line, the find field and reset.
#include "FindField.h"
#include "Orvanta.h"
#include "SetFileBuilder.h"
#include "ViewInput.h"

#include <Animator.h>
#include <ErrorGuard.h>
#include <SceneView.h>
#include <TrackBar.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <memory>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// "Near" at scene (-20, 0, 0) and "Far" at (20, 0, 0), large red spheres, no labels shown.
SetFileBuilder TwoSpheres() {
    SetFileBuilder set;
    set.header[11] = "8";
    // The last number of each record comes back as the distance in the tooltip and the status line
    // ("10 Mly" for Far, "0 Mly" for Near). The legend row's text, "Red ones", is the tooltip's
    // last line.
    set.Legend({ValueLine("Red", "Red ones")})
        .Record("Near", "0", "0", "0", "Red", "always", "never")
        .Record("Far", "0", "0", "10", "Red", "always", "never");
    return set;
}

// Builds the real TForm1 over a temporary folder that holds a one-entry set list and its set file.
// Every message sent to tk's error reporter is collected, and the list must be empty at TearDown.
class ViewMouseAndKeys : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QStringList errors;
    std::unique_ptr<TForm1> form;

    void SetUp() override {
        // The reporter is installed before the window is built, so errors raised during
        // Form3DCreate are collected too. TearDown removes it so the lambda that holds this is not
        // called after the fixture is gone.
        tk::SetErrorReporter([this](const QString& message) { errors << message; });
        // The list names the set "Two", which the form reads from "Two.txt" in the folder whose
        // path it is given, with a trailing slash.
        WriteFile(dir, "Orvanta List.txt", "Two\r\n");
        WriteFile(dir, "Two.txt", TwoSpheres().Bytes());
        form = std::make_unique<TForm1>(dir.path() + QLatin1Char('/'));
        form->Form3DCreate();
        form->show();
        form->activateWindow();
        // The window must be active before any key click can reach the view.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
        tk::SetErrorReporter({});
    }

    // Events go to the view's native input window, the one that receives them, and not to the
    // widget.
    QWindow* View() const { return form->View()->InputWindow(); }
    QString LabelText(Control label) const { return form->Widgets().Label(label)->text(); }
    float Bar(Control bar) const { return form->Widgets().Bar(bar)->Value(); }
    // Where a galaxy's sphere centre lands in the view's own coordinates.
    QPoint SpherePoint(int galaxy) const {
        const tk::Point3F p = form->Viewer().Built().GalaxySpheres[galaxy].Position();
        const QPointF window = form->View()->ProjectToWindow({p.X, p.Y, p.Z});
        // The projection is in window coordinates. Subtracting WindowOffset turns it into the
        // input window's coordinates, and rounding gives the whole pixel that QTest needs.
        return QPoint(qRound(window.x()), qRound(window.y()) - form->View()->WindowOffset());
    }
    // Empty space: high above the scene.
    static QPoint Empty() { return QPoint(650, 60); }

    void Drag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from, QPoint by) {
        QTest::mousePress(View(), button, modifiers, from);
        // Past the click distance first: the drag works from there.
        const QPoint start = from + by / std::max(1.0, std::hypot(by.x(), by.y())) * 20;
        QTest::mouseMove(View(), start);
        QTest::mouseMove(View(), start + by);
        QTest::mouseRelease(View(), button, modifiers, start + by);
    }
    void Wheel(int angle) {
        // The event is sent straight to the input window with a vertical angle delta. In Qt, 120
        // is one wheel notch: one notch forward takes the camera from -70 to -60, and -240 takes
        // it to -90.
        QWheelEvent wheel(QPointF(Empty()), QPointF(View()->mapToGlobal(Empty())), {},
                          QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(View(), &wheel);
    }
    // Each bar is set to its minimum plus 5, so a reset has to change every one of them to pass.
    void MoveAllBars() {
        for (Control bar : {Control::TBRotX, Control::TBRotY, Control::TBRotZ, Control::TBPositionZ,
                            Control::TBRaiseLowerGridAlongZ})
            form->Widgets().Bar(bar)->SetValue(form->Widgets().Bar(bar)->Min() + 5);
    }
    void ExpectStartView(const char* how) {
        SCOPED_TRACE(how);
        // The start view is X 270, Y 0, Z 0, camera -70 and grid 15. The labels show two decimals,
        // and the rig's rotation must match the bars.
        EXPECT_EQ(Bar(Control::TBRotX), 270.0f);
        EXPECT_EQ(Bar(Control::TBRotY), 0.0f);
        EXPECT_EQ(Bar(Control::TBRotZ), 0.0f);
        EXPECT_EQ(Bar(Control::TBPositionZ), -70.0f);
        EXPECT_EQ(Bar(Control::TBRaiseLowerGridAlongZ), 15.0f);
        EXPECT_EQ(LabelText(Control::LbXRotValue), "270.00");
        EXPECT_EQ(LabelText(Control::LbZRotValue), "0.00");
        EXPECT_EQ(LabelText(Control::LbCameraZValue), "-70.00");
        EXPECT_EQ(LabelText(Control::LbRaiseLowerGridAlongZ), "15.00");
        EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle(), tk::Point3F(270, 0, 0));
    }
};

TEST_F(ViewMouseAndKeys, EachGestureMovesItsBarAndValueLabel) {
    struct Case {
        const char* what;
        std::function<void()> gesture;
        Control bar, label;
        float value;
        const char* text;
    };
    // Each drag is measured past the 20 px lead-in. 100 px right turns Y from 0 to 320, and 50 px
    // up tilts X from 270 to 290. 100 px down raises the grid from 15 to 22, and the same distance
    // up with Shift lowers it to 8. Each key moves its bar by 5 or by 10.
    const Case cases[] = {
        {"left drag right",
         [&] {
             Drag(Qt::LeftButton, {}, Empty(), {100, 0});
         },
         Control::TBRotY, Control::LbYRotValue, 320, "320.00"},
        {"left drag up",
         [&] {
             Drag(Qt::LeftButton, {}, Empty(), {0, -50});
         },
         Control::TBRotX, Control::LbXRotValue, 290, "290.00"},
        {"right drag down",
         [&] {
             Drag(Qt::RightButton, {}, Empty(), {0, 100});
         },
         Control::TBRaiseLowerGridAlongZ, Control::LbRaiseLowerGridAlongZ, 22, "22.00"},
        {"shift and left drag up",
         [&] {
             Drag(Qt::LeftButton, Qt::ShiftModifier, Empty(), {0, -100});
         },
         Control::TBRaiseLowerGridAlongZ, Control::LbRaiseLowerGridAlongZ, 8, "8.00"},
        {"wheel away", [&] { Wheel(120); }, Control::TBPositionZ, Control::LbCameraZValue, -60,
         "-60.00"},
        {"wheel back twice", [&] { Wheel(-240); }, Control::TBPositionZ, Control::LbCameraZValue,
         -90, "-90.00"},
        {"Right key", [&] { QTest::keyClick(View(), Qt::Key_Right); }, Control::TBRotY,
         Control::LbYRotValue, 355, "355.00"},
        {"Down key", [&] { QTest::keyClick(View(), Qt::Key_Down); }, Control::TBRotX,
         Control::LbXRotValue, 265, "265.00"},
        {"+ key", [&] { QTest::keyClick(View(), Qt::Key_Plus); }, Control::TBPositionZ,
         Control::LbCameraZValue, -60, "-60.00"},
        {"- key", [&] { QTest::keyClick(View(), Qt::Key_Minus); }, Control::TBPositionZ,
         Control::LbCameraZValue, -80, "-80.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the reset view, so each expected value is an offset from the
        // start view and does not depend on the case before it.
        QTest::mouseClick(form->ResetViewButton(), Qt::LeftButton);
        c.gesture();
        EXPECT_FLOAT_EQ(Bar(c.bar), c.value);
        EXPECT_EQ(LabelText(c.label), c.text);
    }
    EXPECT_FALSE(form->Selection().HasSelection()) << "no drag or key selects anything";
}

TEST_F(ViewMouseAndKeys, ResetByTheControlHomeAndADoubleClick) {
    MoveAllBars();
    QTest::mouseClick(form->ResetViewButton(), Qt::LeftButton);
    ExpectStartView("the control");
    MoveAllBars();
    QTest::keyClick(View(), Qt::Key_Home);
    ExpectStartView("Home");
    MoveAllBars();
    QTest::mouseDClick(View(), Qt::LeftButton, {}, Empty());
    ExpectStartView("double click");
    // The control stands clear of the panel's own controls; the panel keeps its one row.
    EXPECT_EQ(form->Panel()->height(), 90);
    // The reset control must not overlap any of these three panel widgets.
    for (Control control : {Control::LbBitmap, Control::BnBitmapOnOff, Control::BnAbout})
        EXPECT_FALSE(form->ResetViewButton()->geometry().intersects(
            form->Widgets().Widget(control)->geometry()))
            << Entry(control).name;
}

// As moving the bar would: the rig takes the bar's angle, and the running turn goes on
// from there on its next step.
TEST_F(ViewMouseAndKeys, DSwitchesTheLabelDeclutterOnAndOff) {
    // D toggles the decluttering of labels, and the same key with Ctrl held leaves it alone, so
    // only the plain key counts.
    EXPECT_FALSE(form->View()->DeclutterTexts()) << "off at the start";
    QTest::keyClick(View(), Qt::Key_D);
    EXPECT_TRUE(form->View()->DeclutterTexts());
    QTest::keyClick(View(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(form->View()->DeclutterTexts()) << "Ctrl+D is not D";
    QTest::keyClick(View(), Qt::Key_D);
    EXPECT_FALSE(form->View()->DeclutterTexts());
}

TEST_F(ViewMouseAndKeys, AGestureDuringAnAnimationIsAMoveOfTheBar) {
    // With a manual clock, Advance(10) turns the rig by exactly a quarter, and nothing moves
    // between the calls.
    form->Animator()->SetClock(tk::AnimationClock::Manual);
    form->Click(Control::BnStartAnimation);
    form->Animator()->Advance(10); // a quarter turn
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().Y, 90.0f);
    // The drag sets X while the Y turn keeps running: the button still reads "Pause Y", and the
    // next ten units take Y from 90 to 180 with X kept at 290.
    Drag(Qt::LeftButton, {}, Empty(), {0, -50});
    EXPECT_EQ(Bar(Control::TBRotX), 290.0f);
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().X, 290.0f);
    EXPECT_EQ(LabelText(Control::LbXRotValue), "290.00");
    EXPECT_EQ(form->Widgets().Button(Control::BnStartAnimation)->text(), "Pause Y");
    form->Animator()->Advance(10);
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().Y, 180.0f);
    EXPECT_EQ(form->Viewer().Fixed().Dummy1.RotationAngle().X, 290.0f);
}

TEST_F(ViewMouseAndKeys, AClickOnASpherePicksItsGalaxyUntilEmptySpaceOrEsc) {
    tk::SceneView* view = form->View();
    // The untouched frame is kept so the end of the test can require a pixel-for-pixel return to
    // it once the selection is cleared.
    const QImage before = view->GrabFrame();
    const QPoint near = SpherePoint(0);
    // A red value above 90 shows that the rounded point really lies on the sphere, so the click
    // that follows tests picking and not aiming.
    ASSERT_GT(qRed(before.pixel(near)), 90) << "the pixel shows the sphere";
    const QPointF nearInWindow = view->ProjectToWindow({-20, 0, 0});

    QTest::mouseClick(View(), Qt::LeftButton, {}, near);
    ASSERT_EQ(form->Selection().Index(), 0);
    EXPECT_TRUE(form->Viewer().Built().GalaxyLabels[0].Visible()) << "its label, though never";
    EXPECT_FALSE(form->Viewer().Built().GalaxyLabels[1].Visible());
    EXPECT_TRUE(form->StatusLine()->isVisible());
    EXPECT_TRUE(form->StatusLine()->text().startsWith("Near  ·  0 Mly"))
        << form->StatusLine()->text().toStdString();
    // The status line takes its room below the view; the picture stays where it was.
    EXPECT_EQ(view->height(), 765 - 22);
    EXPECT_EQ(form->StatusLine()->geometry(), QRect(0, 855 - 22, 1306, 22));
    const QPointF nearNow = view->ProjectToWindow({-20, 0, 0});
    EXPECT_NEAR(nearNow.x(), nearInWindow.x(), 1e-3);
    EXPECT_NEAR(nearNow.y(), nearInWindow.y(), 1e-3);
    const QImage ringed = view->GrabFrame();
    int ringPixels = 0;
    // Scans 60 px to the right of the sphere's centre for yellowish pixels (red above 200, green
    // above 180, blue below 120). Two or more count as the ring.
    for (int dx = 0; dx < 60; ++dx) {
        const QColor c(ringed.pixel(near + QPoint(dx, 0)));
        ringPixels += c.red() > 200 && c.green() > 180 && c.blue() < 120;
    }
    EXPECT_GT(ringPixels, 1) << "a yellow ring beside the sphere";

    QTest::mouseClick(View(), Qt::LeftButton, {}, SpherePoint(1));
    EXPECT_EQ(form->Selection().Index(), 1) << "another galaxy";
    EXPECT_FALSE(form->Viewer().Built().GalaxyLabels[0].Visible());
    // A click on empty space clears the selection just as Esc does below.
    QTest::mouseClick(View(), Qt::LeftButton, {}, Empty());
    EXPECT_FALSE(form->Selection().HasSelection()) << "empty space";

    QTest::mouseClick(View(), Qt::LeftButton, {}, near);
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_FALSE(form->Selection().HasSelection()) << "Esc";
    EXPECT_FALSE(form->StatusLine()->isVisible());
    EXPECT_FALSE(form->Viewer().Built().GalaxyLabels[0].Visible());
    EXPECT_EQ(view->height(), 765);
    // The ring, the label and the status line must all be gone, and the view must be back at 765
    // px, for the frame to match the first one.
    EXPECT_EQ(view->GrabFrame(), before) << "nothing left of the selection";
}

TEST_F(ViewMouseAndKeys, HoverShowsTheFactsAndThePointerWhatADragDoes) {
    tk::SceneView* view = form->View();
    // The open hand is the idle pointer, the pointing hand shows over a sphere, and the closed
    // hand shows during a drag.
    EXPECT_EQ(view->PointerShape(), Qt::OpenHandCursor);
    QTest::mouseMove(View(), SpherePoint(1));
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(),
              "<p style='white-space:pre'><b>Far</b><br>10 Mly<br>RA 0.000 h, Dec +0.000°"
              "<br>Red ones</p>");
    EXPECT_EQ(view->PointerShape(), Qt::PointingHandCursor);
    QTest::mouseMove(View(), Empty());
    QTRY_VERIFY(!QToolTip::isVisible());
    EXPECT_EQ(view->PointerShape(), Qt::OpenHandCursor);
    QTest::mousePress(View(), Qt::LeftButton, {}, Empty());
    QTest::mouseMove(View(), Empty() + QPoint(40, 0));
    EXPECT_EQ(view->PointerShape(), Qt::ClosedHandCursor);
    // The release ends the drag, so no pressed button is left when the test finishes.
    QTest::mouseRelease(View(), Qt::LeftButton, {}, Empty() + QPoint(40, 0));
}

TEST_F(ViewMouseAndKeys, FindFieldSelectsMatchesInTurn) {
    QTest::keyClick(View(), Qt::Key_F, Qt::ControlModifier);
    FindField* find = form->Finder();
    ASSERT_TRUE(find->isVisible());
    // "A" matches both "Near" and "Far", so the match ignores case. Typing only counts the
    // matches; the selection waits for Return.
    QTest::keyClicks(find->Edit(), "A"); // "Near" and "Far"
    EXPECT_EQ(find->Count()->text(), "2 matches");
    EXPECT_FALSE(form->Selection().HasSelection()) << "typing only finds";
    // Return steps through the matches and wraps around after the last one: 0, 1, then 0 again.
    for (int expected : {0, 1, 0}) {
        QTest::keyClick(find->Edit(), Qt::Key_Return);
        EXPECT_EQ(form->Selection().Index(), expected);
    }
    EXPECT_EQ(find->Count()->text(), "1 of 2: Near");
    EXPECT_TRUE(form->StatusLine()->text().startsWith("Near"));
    // The text becomes "Ax", which matches no name.
    QTest::keyClicks(find->Edit(), "x");
    EXPECT_EQ(find->Count()->text(), "no match");
    QTest::keyClick(find->Edit(), Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(form->Selection().Index(), 0) << "closing the field keeps the selection";
}

TEST_F(ViewMouseAndKeys, RenderClearsTheSelection) {
    QTest::mouseClick(View(), Qt::LeftButton, {}, SpherePoint(1));
    ASSERT_TRUE(form->Selection().HasSelection());
    // A render clears the selection, hides the status line, drops the highlight and gives the view
    // back its full 765 px.
    QTest::mouseClick(form->BtnRender, Qt::LeftButton);
    EXPECT_FALSE(form->Selection().HasSelection());
    EXPECT_FALSE(form->StatusLine()->isVisible());
    EXPECT_TRUE(form->View()->Highlight().IsNull());
    EXPECT_EQ(form->View()->height(), 765);
}

} // namespace
