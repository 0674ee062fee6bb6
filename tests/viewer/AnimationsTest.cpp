#include "ViewerTestSupport.h"

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

class Animations : public ViewerTest {
  protected:
    double now = 0;
    void SetUp() override {
        viewer->SetClock([this] { return now; });
        SetFileBuilder set;
        set.Record("A", "0", "0", "1").Record("B", "3", "10", "2");
        Render("set", set);
    }
    // Moves the clock on and ticks the four animations, as the window's animator does.
    void RunFor(double seconds) {
        now += seconds;
        for (tk::FloatAnimation* a : viewer->AnimationsToTick())
            a->Tick(now);
    }
    QString Box(Control box) const {
        return QString::number(viewer->Panel().BoxColour(box), 16).toUpper();
    }
};

TEST_F(Animations, YRotationStartsPausesResumesAndEnds) {
    viewer->MoveTrackBar(Control::TBRotY, 100);
    viewer->BnStartAnimationClick();
    EXPECT_TRUE(viewer->Animations().YRotationRunning());
    EXPECT_EQ(viewer->Panel().Text(Control::BnStartAnimation), "Pause Y");
    EXPECT_EQ(Box(Control::ColBxYAnimation), "FFADD8E6");
    RunFor(10); // a quarter of 40 s from 100 to 360
    EXPECT_FLOAT_EQ(viewer->Fixed().Dummy1.RotationAngle().Y, 165);
    EXPECT_EQ(viewer->Built().GalaxyLabels[1].RotationAngle().Y, 165.0f);
    EXPECT_EQ(viewer->Fixed().Text3D2.RotationAngle().Y, 165.0f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbYRotValue), "165.00");

    viewer->BnStartXAnimationClick(); // the Y rotation runs: X does not start
    EXPECT_FALSE(viewer->Animations().XRotationRunning());
    viewer->BnStartAnimationClick();
    EXPECT_EQ(viewer->Panel().Text(Control::BnStartAnimation), "Resume Y");
    RunFor(5);
    EXPECT_FLOAT_EQ(viewer->Fixed().Dummy1.RotationAngle().Y, 165);
    viewer->BnStartAnimationClick();
    EXPECT_EQ(viewer->Panel().Text(Control::BnStartAnimation), "Pause Y");

    viewer->BnEndAnimationClick();
    EXPECT_FALSE(viewer->Animations().YRotationRunning());
    EXPECT_EQ(viewer->Fixed().Dummy1.RotationAngle().Y, 0.0f);
    EXPECT_EQ(viewer->Built().GalaxyLabels[0].RotationAngle().Y, 0.0f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbYRotValue), "0.00");
    EXPECT_EQ(viewer->Panel().Text(Control::BnStartAnimation), "Start Y");
    EXPECT_EQ(Box(Control::ColBxYAnimation), "FFD3D3D3");
    EXPECT_EQ(viewer->Panel().Bar(Control::TBRotY).Value(), 100.0f); // the bars are not touched
}

TEST_F(Animations, XRotationEndsAt270AndRenderStopsAPausedRotation) {
    viewer->BnStartXAnimationClick();
    RunFor(7.5); // half of 15 s, quadratic in and out: half way from 270 to 180
    EXPECT_NEAR(viewer->Fixed().Dummy1.RotationAngle().X, 225, 1e-3);
    viewer->BnStartXAnimationClick(); // pause
    EXPECT_TRUE(viewer->Animations().XRotationPaused());
    viewer->BtnRenderClick("set");
    EXPECT_FALSE(viewer->Animations().XRotationRunning());
    EXPECT_FALSE(viewer->Animations().XRotationPaused());
    EXPECT_FALSE(viewer->Animations().FloatAnimation2.Enabled());
    EXPECT_EQ(viewer->Panel().Text(Control::BnStartXAnimation), "Start X");
    EXPECT_EQ(viewer->Fixed().Dummy1.RotationAngle().X, 270.0f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbXRotValue), "270.00");
}

TEST_F(Animations, ZoomRunsBackAndForthAndStopsWhereItIs) {
    viewer->BnAnimateZoomClick();
    EXPECT_TRUE(viewer->Animations().ZoomAnimationRunning());
    EXPECT_EQ(Box(Control::ColBx_AnimateZoomPLUS), "FFADD8E6");
    EXPECT_EQ(Box(Control::ColBx_AnimateZoomMINUS), "FFD3D3D3");
    RunFor(15); // half of 30 s from -70 to -10
    EXPECT_FLOAT_EQ(viewer->Fixed().Camera1.Position().Z, -40);
    EXPECT_EQ(viewer->Panel().Bar(Control::TBPositionZ).Value(), -40.0f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbCameraZValue), "-40.00");
    RunFor(20); // 5 s into the way back
    EXPECT_FLOAT_EQ(viewer->Fixed().Camera1.Position().Z, -20);

    viewer->BnAnimateZoomMINUSClick(); // stops, starts nothing
    EXPECT_FALSE(viewer->Animations().ZoomAnimationRunning());
    EXPECT_FLOAT_EQ(viewer->Fixed().Camera1.Position().Z, -20);
    EXPECT_EQ(viewer->Panel().Text(Control::LbCameraZValue), "-20.00");
    // The bar shows the stop value of the last progress.
    EXPECT_EQ(viewer->Panel().Bar(Control::TBPositionZ).Value(), -10.0f);
    EXPECT_EQ(Box(Control::ColBx_AnimateZoomPLUS), "FFD3D3D3");

    viewer->BnAnimateZGridMINUSClick(); // the grid height runs towards 50
    RunFor(25);
    EXPECT_FLOAT_EQ(viewer->Fixed().Dummy1.Position().Z, 32.5f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbRaiseLowerGridAlongZ), "32.50");
    EXPECT_EQ(Box(Control::ColBx_AnimateZGridMINUS), "FFADD8E6");
}

// Render stops only the rotations: the camera and the rig height keep running, still count
// as running, and the next press on either of their buttons stops them.
TEST_F(Animations, ZoomAndGridHeightRunOnThroughARender) {
    viewer->BnAnimateZoomClick();
    viewer->BnAnimateZGridMINUSClick();
    RunFor(5);
    viewer->BtnRenderClick("set");
    EXPECT_TRUE(viewer->Animations().ZoomAnimationRunning());
    EXPECT_TRUE(viewer->Animations().GridAnimationRunning());
    EXPECT_EQ(Box(Control::ColBx_AnimateZoomPLUS), "FFADD8E6");
    EXPECT_EQ(Box(Control::ColBx_AnimateZGridMINUS), "FFADD8E6");
    RunFor(5);
    EXPECT_EQ(viewer->Panel().Bar(Control::TBPositionZ).Value(),
              viewer->Fixed().Camera1.Position().Z);

    viewer->BnAnimateZoomMINUSClick();
    viewer->BnAnimateZGridClick();
    EXPECT_FALSE(viewer->Animations().ZoomAnimationRunning());
    EXPECT_FALSE(viewer->Animations().GridAnimationRunning());
    EXPECT_EQ(Box(Control::ColBx_AnimateZoomPLUS), "FFD3D3D3");
    EXPECT_EQ(Box(Control::ColBx_AnimateZGridMINUS), "FFD3D3D3");
}

TEST_F(Animations, SpeedButtonsSetEveryDuration) {
    viewer->BnAnimationSpeedClick(2);
    EXPECT_EQ(viewer->Animations().FloatAnimation1.Duration(), 100.0f);
    EXPECT_EQ(viewer->Animations().FloatAnimation2.Duration(), 37.5f);
    EXPECT_EQ(viewer->Animations().FloatAnimation3.Duration(), 75.0f);
    EXPECT_EQ(viewer->Animations().FloatAnimation4.Duration(), 125.0f);
    EXPECT_EQ(Box(Control::ColBx_AnimationSpeed2), "FFADD8E6");
    EXPECT_EQ(Box(Control::ColBx_AnimationSpeed1), "FFD3D3D3");
    viewer->BnAnimationSpeedClick(7);
    EXPECT_EQ(viewer->Animations().FloatAnimation4.Duration(), 5000.0f);
    Render("set", SetFileBuilder().Record("A", "0", "0", "1")); // speeds last across renders
    EXPECT_EQ(viewer->Animations().FloatAnimation1.Duration(), 4000.0f);
}

// A speed button keeps each running animation's place in its current run: 50 s into the
// turn (a full run and 10 s, 90 degrees) at 0.4 is 10 s of 100 s; 50 s into the zoom (out
// in 30 s, 20 s back: 10 s from -70) is 10 s of 75 s, still on the way back.
TEST_F(Animations, SpeedChangeAfterAFullRunKeepsThePlaceInTheRun) {
    viewer->BnStartAnimationClick();
    viewer->BnAnimateZoomClick();
    RunFor(45);
    EXPECT_FLOAT_EQ(viewer->Fixed().Camera1.Position().Z, -40);
    RunFor(5);
    EXPECT_FLOAT_EQ(viewer->Fixed().Dummy1.RotationAngle().Y, 90);
    viewer->BnAnimationSpeedClick(2);
    RunFor(0);
    EXPECT_FLOAT_EQ(viewer->Fixed().Dummy1.RotationAngle().Y, 36);
    EXPECT_EQ(viewer->Panel().Text(Control::LbYRotValue), "36.00");
    EXPECT_FLOAT_EQ(viewer->Fixed().Camera1.Position().Z, -62);
    EXPECT_TRUE(viewer->Animations().FloatAnimation3.Reversing());
}

} // namespace
