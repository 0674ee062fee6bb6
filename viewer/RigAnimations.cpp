/*
 * Four looping float animations drive the rig's Y turn, its X tilt, the camera's Z and the rig's
 * Z, each through a getter and setter on the fixed scene. The constructor gives all four the
 * speed-1 durations, and it wires progress handlers that keep the rotation labels, texts and
 * height bars in step. The finish handlers put the rig back to its rest angles. The start, pause,
 * end, toggle and speed calls change the animations, with times taken from clock_, and then write
 * the matching button texts and box colours into the PanelState.
 */
#include "RigAnimations.h"

namespace orvanta {

namespace {

// Durations in seconds of the four animations at each of the seven speeds.
constexpr float SpeedDurations[7][4] = {
    {40, 15, 30, 50},      {100, 37.5f, 75, 125},   {200, 75, 150, 250},      {400, 150, 300, 500},
    {800, 300, 600, 1000}, {2000, 750, 1500, 2500}, {4000, 1500, 3000, 5000},
};

// Index is speed minus one; SetSpeed lights the one box of the chosen speed and dims the other
// six.
constexpr Control SpeedBoxes[7] = {Control::ColBx_AnimationSpeed1, Control::ColBx_AnimationSpeed2,
                                   Control::ColBx_AnimationSpeed3, Control::ColBx_AnimationSpeed4,
                                   Control::ColBx_AnimationSpeed5, Control::ColBx_AnimationSpeed6,
                                   Control::ColBx_AnimationSpeed7};

// Where End puts the rig back to.
constexpr float YRestAngle = 0;
constexpr float XRestAngle = 270;

} // namespace

// One of the two height animations with the panel's controls it works with.
struct RigAnimations::HeightAnimation {
    // The animation driven, one of FloatAnimation3 or FloatAnimation4.
    tk::FloatAnimation& animation;
    // The object whose Z the animation drives; a stop restores its Z from here.
    tk::Object& moved;
    Control bar, plusBox, minusBox;
    bool plusRunsToMax; // "+" runs from the bar's minimum to its maximum, "-" back
    // Called on rig_ after a stop, so the label shows the restored height.
    void (CameraRig::*writeLabel)();
};

// The lambdas reach fixed_ only when an animation calls them, which is after construction has
// bound it.
RigAnimations::RigAnimations(FixedScene& fixed, CameraRig& rig, PanelState& panel)
    : FloatAnimation1([this] { return fixed_.Dummy1.RotationAngle().Y; },
                      [this](float v) { fixed_.Dummy1.SetRotationAngleY(v); }),
      FloatAnimation2([this] { return fixed_.Dummy1.RotationAngle().X; },
                      [this](float v) { fixed_.Dummy1.SetRotationAngleX(v); }),
      FloatAnimation3([this] { return fixed_.Camera1.Position().Z; },
                      [this](float v) { fixed_.Camera1.SetPositionZ(v); }),
      FloatAnimation4([this] { return fixed_.Dummy1.Position().Z; },
                      [this](float v) { fixed_.Dummy1.SetPositionZ(v); }),
      fixed_(fixed), rig_(rig), panel_(panel) {
    tk::FloatAnimation* all[] = {&FloatAnimation1, &FloatAnimation2, &FloatAnimation3,
                                 &FloatAnimation4};
    for (int i = 0; i < 4; ++i) {
        all[i]->SetLoop(true);
        all[i]->SetDuration(SpeedDurations[0][i]);
        // Only the Y turn runs one way and starts over; the tilt and both heights run forward and
        // then back.
        all[i]->SetAutoReverse(i > 0);
    }
    FloatAnimation1.SetStopValue(360);
    FloatAnimation2.SetStopValue(180);
    FloatAnimation2.SetInterpolation(tk::Interpolation::Quadratic);
    FloatAnimation1.SetOnProcess([this] { YRotationProcess(); });
    FloatAnimation2.SetOnProcess([this] { XRotationProcess(); });
    FloatAnimation3.SetOnProcess([this] { ZoomProcess(); });
    FloatAnimation4.SetOnProcess([this] { GridHeightProcess(); });
    // Only the rotations have finish handlers; a height animation is stopped in place by
    // ToggleHeight instead.
    FloatAnimation1.SetOnFinish([this] { YRotationFinish(); });
    FloatAnimation2.SetOnFinish([this] { XRotationFinish(); });
}

void RigAnimations::StartOrPauseY() {
    StartOrPause(Axis::Y);
}

void RigAnimations::StartOrPauseX() {
    StartOrPause(Axis::X);
}

void RigAnimations::StartOrPause(Axis axis) {
    const bool y = axis == Axis::Y;
    tk::FloatAnimation& animation = y ? FloatAnimation1 : FloatAnimation2;
    const Control button = y ? Control::BnStartAnimation : Control::BnStartXAnimation;
    const QChar name = y ? u'Y' : u'X';
    // A start needs both rotations idle. For example, pressing Start X while Y runs matches
    // neither branch, so it does nothing.
    if (!YRotationRunning() && !XRotationRunning()) {
        animation.SetEnabled(true, clock_());
        panel_.SetBoxColour(y ? Control::ColBxYAnimation : Control::ColBxXAnimation, ActiveColour);
        panel_.SetText(button, QStringLiteral("Pause %1").arg(name));
    } else if (animation.Enabled()) {
        // Flips the pause, so the button reads "Pause Y" while running and "Resume Y" while
        // paused.
        animation.SetPause(!animation.Paused(), clock_());
        const QString next =
            animation.Paused() ? QStringLiteral("Resume %1") : QStringLiteral("Pause %1");
        panel_.SetText(button, next.arg(name));
    }
}

// Stopping runs the last progress and the finish handlers at once, which put the rig back.
void RigAnimations::StopRotation(Axis axis) {
    const bool y = axis == Axis::Y;
    tk::FloatAnimation& animation = y ? FloatAnimation1 : FloatAnimation2;
    animation.SetEnabled(false, clock_());
    // Unpausing after the disable keeps YRotationPaused and XRotationPaused from reporting a
    // stopped animation as paused.
    animation.SetPause(false, clock_());
    panel_.ResetText(y ? Control::BnStartAnimation : Control::BnStartXAnimation);
    panel_.SetBoxColour(y ? Control::ColBxYAnimation : Control::ColBxXAnimation, IdleColour);
}

void RigAnimations::StopRotations() {
    if (YRotationRunning())
        StopRotation(Axis::Y);
    if (XRotationRunning())
        StopRotation(Axis::X);
}

void RigAnimations::EndY() {
    if (!YRotationRunning())
        return;
    StopRotation(Axis::Y);
    // The finish handler has reset the angle, so both labels are rewritten to match it.
    rig_.WriteRotationLabels();
}

void RigAnimations::EndX() {
    if (!XRotationRunning())
        return;
    StopRotation(Axis::X);
    rig_.WriteRotationLabels();
}

void RigAnimations::YRotationProcess() {
    rig_.TurnTexts(Axis::Y);
    rig_.WriteRotationLabel(Axis::Y);
}

void RigAnimations::XRotationProcess() {
    rig_.TurnTexts(Axis::X);
    rig_.WriteRotationLabel(Axis::X);
}

void RigAnimations::YRotationFinish() {
    fixed_.Dummy1.SetRotationAngleY(YRestAngle);
    rig_.TurnTexts(Axis::Y);
}

void RigAnimations::XRotationFinish() {
    fixed_.Dummy1.SetRotationAngleX(XRestAngle);
    rig_.TurnTexts(Axis::X);
}

// The bar follows the animation (its change handler moves the camera to where it already
// is), and the label shows the value.
void RigAnimations::ZoomProcess() {
    // The bar is set from the camera's current Z, so it tracks the animation on every tick.
    panel_.Bar(Control::TBPositionZ).SetValue(fixed_.Camera1.Position().Z);
    rig_.WriteCameraZLabel();
}

void RigAnimations::GridHeightProcess() {
    panel_.Bar(Control::TBRaiseLowerGridAlongZ).SetValue(fixed_.Dummy1.Position().Z);
    rig_.WriteGridHeightLabel();
}

void RigAnimations::ToggleZoom(bool plus) {
    ToggleHeight({FloatAnimation3, fixed_.Camera1, Control::TBPositionZ,
                  Control::ColBx_AnimateZoomPLUS, Control::ColBx_AnimateZoomMINUS, true,
                  &CameraRig::WriteCameraZLabel},
                 plus);
}

void RigAnimations::ToggleGridHeight(bool plus) {
    ToggleHeight({FloatAnimation4, fixed_.Dummy1, Control::TBRaiseLowerGridAlongZ,
                  Control::ColBx_AnimateZGridPLUS, Control::ColBx_AnimateZGridMINUS, false,
                  &CameraRig::WriteGridHeightLabel},
                 plus);
}

void RigAnimations::ToggleHeight(const HeightAnimation& height, bool plus) {
    tk::FloatAnimation& animation = height.animation;
    if (animation.Enabled()) {
        // Disabling runs the last progress at the stop value, which moves the bar there;
        // the camera or rig goes back to where it was and stays.
        const float z = height.moved.Position().Z;
        animation.SetEnabled(false, clock_());
        height.moved.SetPositionZ(z);
        (rig_.*height.writeLabel)();
        panel_.SetBoxColour(height.plusBox, IdleColour);
        panel_.SetBoxColour(height.minusBox, IdleColour);
        return;
    }
    const TrackBarState& bar = panel_.Bar(height.bar);
    // For zoom, "+" (plus true, plusRunsToMax true) runs from the bar's minimum to its maximum.
    // For the grid, "+" (true versus false) runs from maximum to minimum, and "-" (false == false)
    // runs from minimum to maximum.
    const bool towardsMax = plus == height.plusRunsToMax;
    animation.SetStartValue(towardsMax ? bar.Min() : bar.Max());
    animation.SetStopValue(towardsMax ? bar.Max() : bar.Min());
    animation.SetEnabled(true, clock_());
    panel_.SetBoxColour(height.plusBox, plus ? ActiveColour : IdleColour);
    panel_.SetBoxColour(height.minusBox, plus ? IdleColour : ActiveColour);
}

void RigAnimations::SetSpeed(int speed) {
    // Out-of-range speeds leave the durations and boxes untouched.
    if (speed < 1 || speed > 7)
        return;
    // For example, speed 3 reads row 2: Y 200 s, X 75 s, zoom 150 s, grid 250 s.
    const float* durations = SpeedDurations[speed - 1];
    FloatAnimation1.SetDuration(durations[0]);
    FloatAnimation2.SetDuration(durations[1]);
    FloatAnimation3.SetDuration(durations[2]);
    FloatAnimation4.SetDuration(durations[3]);
    for (int box = 1; box <= 7; ++box)
        panel_.SetBoxColour(SpeedBoxes[box - 1], box == speed ? ActiveColour : IdleColour);
}

} // namespace orvanta
