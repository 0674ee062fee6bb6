// The four looping animations: the rig's turn about Y and its tilt about X, the camera's
// distance and the rig's height, with their start, pause, end and speed buttons.
#include "GalaxyViewer.h"

namespace orvanta {

namespace {

// Durations in seconds of the four animations at each of the seven speeds.
constexpr float SpeedDurations[7][4] = {
    {40, 15, 30, 50},      {100, 37.5f, 75, 125},   {200, 75, 150, 250},      {400, 150, 300, 500},
    {800, 300, 600, 1000}, {2000, 750, 1500, 2500}, {4000, 1500, 3000, 5000},
};

} // namespace

void GalaxyViewer::SetUpAnimations() {
    // The four animations are set up together so that they start at speed 1. The same durations
    // come back when the speed 1 button is pressed.
    tk::FloatAnimation* all[] = {&FloatAnimation1, &FloatAnimation2, &FloatAnimation3,
                                 &FloatAnimation4};
    for (int i = 0; i < 4; ++i) {
        all[i]->SetLoop(true);
        all[i]->SetDuration(SpeedDurations[0][i]);
        // Only the Y turn runs forward on every loop instead of running back, which suits a full
        // turn to 360. The other three sweep to and fro.
        all[i]->SetAutoReverse(i > 0);
    }
    // Only the two rotations get a fixed stop value here. The zoom and grid animations get their
    // start and stop values at each start, in ToggleHeightAnimation.
    FloatAnimation1.SetStopValue(360);
    FloatAnimation2.SetStopValue(180);
    FloatAnimation2.SetInterpolation(tk::Interpolation::Quadratic);
    FloatAnimation1.SetOnProcess([this] { FloatAnimation1Process(); });
    FloatAnimation2.SetOnProcess([this] { FloatAnimation2Process(); });
    FloatAnimation3.SetOnProcess([this] { FloatAnimation3Process(); });
    FloatAnimation4.SetOnProcess([this] { FloatAnimation4Process(); });
    // Only the rotations have finish handlers, and these put the rig back. The zoom and grid
    // animations stop where they are.
    FloatAnimation1.SetOnFinish([this] { FloatAnimation1Finish(); });
    FloatAnimation2.SetOnFinish([this] { FloatAnimation2Finish(); });
}

// Start, pause and resume share one button per axis; only one rotation runs at a time.
void GalaxyViewer::BnStartAnimationClick() {
    // A rotation starts only when neither rotation runs, so a click on one axis while the other
    // turns does nothing.
    if (!YRotationRunning && !XRotationRunning) {
        FloatAnimation1.SetEnabled(true, Clock());
        YRotationPaused = false;
        YRotationRunning = true;
        Panel.SetBoxColour(Control::ColBxYAnimation, ActiveColour);
        Panel.SetText(Control::BnStartAnimation, QStringLiteral("Pause Y"));
    } else if (YRotationRunning) {
        // Later clicks on the same button flip the pause, and the button's text shows what the
        // next click will do.
        YRotationPaused = !YRotationPaused;
        FloatAnimation1.SetPause(YRotationPaused, Clock());
        Panel.SetText(Control::BnStartAnimation,
                      YRotationPaused ? QStringLiteral("Resume Y") : QStringLiteral("Pause Y"));
    }
}

void GalaxyViewer::BnStartXAnimationClick() {
    if (!YRotationRunning && !XRotationRunning) {
        FloatAnimation2.SetEnabled(true, Clock());
        XRotationPaused = false;
        XRotationRunning = true;
        Panel.SetBoxColour(Control::ColBxXAnimation, ActiveColour);
        Panel.SetText(Control::BnStartXAnimation, QStringLiteral("Pause X"));
    } else if (XRotationRunning) {
        XRotationPaused = !XRotationPaused;
        FloatAnimation2.SetPause(XRotationPaused, Clock());
        Panel.SetText(Control::BnStartXAnimation,
                      XRotationPaused ? QStringLiteral("Resume X") : QStringLiteral("Pause X"));
    }
}

// Stopping runs the last progress and the finish handlers at once, which put the rig back
// (Y to 0, X to 270).
void GalaxyViewer::StopRotation(bool y) {
    tk::FloatAnimation& animation = y ? FloatAnimation1 : FloatAnimation2;
    animation.SetEnabled(false, Clock());
    // The pause is cleared after disabling so the next start does not begin paused. This matches
    // the paused flag reset below.
    animation.SetPause(false, Clock());
    Panel.ResetText(y ? Control::BnStartAnimation : Control::BnStartXAnimation);
    (y ? YRotationRunning : XRotationRunning) = false;
    (y ? YRotationPaused : XRotationPaused) = false;
    Panel.SetBoxColour(y ? Control::ColBxYAnimation : Control::ColBxXAnimation, IdleColour);
}

void GalaxyViewer::BnEndAnimationClick() {
    // Does nothing when the Y turn is idle, so the rotation labels are not rewritten.
    if (!YRotationRunning)
        return;
    StopRotation(true);
    // The labels are written after StopRotation, so they show the angles that were put back.
    WriteRotationLabels();
}

void GalaxyViewer::BnEndXAnimationClick() {
    // Does nothing when the X tilt is idle.
    if (!XRotationRunning)
        return;
    StopRotation(false);
    WriteRotationLabels();
}

// The axis texts and every label turn with the rig about the animated axis.
void GalaxyViewer::TurnTexts(bool y) {
    // The rig's angles are read once. Each text then copies only the animated axis and keeps its
    // angle about the other axis.
    const tk::Point3F rig = Fixed.Dummy1.RotationAngle();
    auto turn = [&](tk::Object& text) {
        if (y)
            text.SetRotationAngleY(rig.Y);
        else
            text.SetRotationAngleX(rig.X);
    };
    turn(Fixed.Text3D1);
    turn(Fixed.Text3D2);
    for (int i = 0; i < GalaxyCount; ++i)
        turn(GalaxyLabels[i]);
}

void GalaxyViewer::FloatAnimation1Process() {
    TurnTexts(true);
    Panel.ShowValue(Control::LbYRotValue, Fixed.Dummy1.RotationAngle().Y);
}

void GalaxyViewer::FloatAnimation2Process() {
    TurnTexts(false);
    Panel.ShowValue(Control::LbXRotValue, Fixed.Dummy1.RotationAngle().X);
}

void GalaxyViewer::FloatAnimation1Finish() {
    Fixed.Dummy1.SetRotationAngleY(0);
    TurnTexts(true);
}

void GalaxyViewer::FloatAnimation2Finish() {
    Fixed.Dummy1.SetRotationAngleX(270);
    TurnTexts(false);
}

void GalaxyViewer::FloatAnimation3Process() {
    // Each frame, the camera's Z is copied to its slider and its value label, so both follow the
    // animation.
    Panel.Bar(Control::TBPositionZ).SetValue(Fixed.Camera1.Position().Z);
    Panel.ShowValue(Control::LbCameraZValue, Fixed.Camera1.Position().Z);
}

void GalaxyViewer::FloatAnimation4Process() {
    Panel.Bar(Control::TBRaiseLowerGridAlongZ).SetValue(Fixed.Dummy1.Position().Z);
    Panel.ShowValue(Control::LbRaiseLowerGridAlongZ, Fixed.Dummy1.Position().Z);
}

// Either button of a pair starts the animation when it is idle (the button picks the
// direction) and stops it where it is when it runs.
void GalaxyViewer::ToggleHeightAnimation(bool zoom, float startValue, float stopValue) {
    tk::FloatAnimation& animation = zoom ? FloatAnimation3 : FloatAnimation4;
    bool& running = zoom ? ZoomAnimationRunning : GridAnimationRunning;
    tk::Object& moved = zoom ? Fixed.Camera1 : Fixed.Dummy1;
    const Control plus = zoom ? Control::ColBx_AnimateZoomPLUS : Control::ColBx_AnimateZGridPLUS;
    const Control minus = zoom ? Control::ColBx_AnimateZoomMINUS : Control::ColBx_AnimateZGridMINUS;
    if (running) {
        // Z is taken before disabling and written back after it, so the camera or grid stays at
        // the height it had when the button was clicked.
        const float z = moved.Position().Z;
        animation.SetEnabled(false, Clock());
        running = false;
        moved.SetPositionZ(z);
        Panel.ShowValue(zoom ? Control::LbCameraZValue : Control::LbRaiseLowerGridAlongZ, z);
        Panel.SetBoxColour(plus, IdleColour);
        Panel.SetBoxColour(minus, IdleColour);
        return;
    }
    // Both buttons of a pair share one animation, so its direction is set again at every start.
    animation.SetStartValue(startValue);
    animation.SetStopValue(stopValue);
    animation.SetEnabled(true, Clock());
    running = true;
    // The "+" start values are those of the button's own direction.
    const bool plusPressed = zoom ? stopValue > startValue : stopValue < startValue;
    Panel.SetBoxColour(plus, plusPressed ? ActiveColour : IdleColour);
    Panel.SetBoxColour(minus, plusPressed ? IdleColour : ActiveColour);
}

void GalaxyViewer::BnAnimateZoomClick() {
    ToggleHeightAnimation(true, -120, -10);
}
void GalaxyViewer::BnAnimateZoomMINUSClick() {
    ToggleHeightAnimation(true, -10, -120);
}
void GalaxyViewer::BnAnimateZGridClick() {
    ToggleHeightAnimation(false, 50, -50);
}
void GalaxyViewer::BnAnimateZGridMINUSClick() {
    ToggleHeightAnimation(false, -50, 50);
}

// Speeds outside 1 to 7 are ignored. Speed n uses row n - 1; for example, speed 3 gives 200, 75,
// 150 and 250 seconds.
void GalaxyViewer::BnAnimationSpeedClick(int speed) {
    if (speed < 1 || speed > 7)
        return;
    const float* durations = SpeedDurations[speed - 1];
    FloatAnimation1.SetDuration(durations[0]);
    FloatAnimation2.SetDuration(durations[1]);
    FloatAnimation3.SetDuration(durations[2]);
    FloatAnimation4.SetDuration(durations[3]);
    static constexpr Control boxes[7] = {
        Control::ColBx_AnimationSpeed1, Control::ColBx_AnimationSpeed2,
        Control::ColBx_AnimationSpeed3, Control::ColBx_AnimationSpeed4,
        Control::ColBx_AnimationSpeed5, Control::ColBx_AnimationSpeed6,
        Control::ColBx_AnimationSpeed7};
    // Only the chosen speed's box is lit, and the other six are set back to idle.
    for (int box = 1; box <= 7; ++box)
        Panel.SetBoxColour(boxes[box - 1], box == speed ? ActiveColour : IdleColour);
}

} // namespace orvanta
