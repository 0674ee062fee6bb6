/*
 * Turns and moves the camera rig from the panel's bars, then writes the results into the panel's
 * value labels. ApplyRotation reads the three rotation bars and sets the rig's angles. It then
 * copies the angles the rig reports onto both axis texts and each galaxy label, and writes the
 * labels last. TurnTexts copies only one axis. The camera-Z and grid-height methods each set one
 * position from a bar, then show the object's own Z rather than the bar's value.
 */
#include "CameraRig.h"

namespace orvanta {

namespace {

// Any axis other than X or Y falls to the Z label.
Control RotationLabel(Axis axis) {
    switch (axis) {
    case Axis::X:
        return Control::LbXRotValue;
    case Axis::Y:
        return Control::LbYRotValue;
    default:
        return Control::LbZRotValue;
    }
}

float Angle(tk::Point3F angles, Axis axis) {
    return axis == Axis::X ? angles.X : axis == Axis::Y ? angles.Y : angles.Z;
}

} // namespace

CameraRig::CameraRig(FixedScene& fixed, const BuiltScene& built, PanelState& panel)
    : fixed_(fixed), built_(built), panel_(panel) {}

void CameraRig::ApplyRotation() {
    const tk::Point3F angles(panel_.Bar(Control::TBRotX).Value(),
                             panel_.Bar(Control::TBRotY).Value(),
                             panel_.Bar(Control::TBRotZ).Value());
    fixed_.Dummy1.SetRotationAngle(angles);
    // The angles are read back from the rig rather than reused from the bars, so the texts follow
    // whatever the rig holds after the change.
    const tk::Point3F rig = fixed_.Dummy1.RotationAngle();
    fixed_.Text3D1.SetRotationAngle(rig);
    fixed_.Text3D2.SetRotationAngle(rig);
    for (int i = 0; i < built_.GalaxyCount; ++i) {
        tk::Object label = built_.GalaxyLabels[i];
        label.SetRotationAngle(rig);
    }
    // Written after the rig is turned, so the labels show its new angles.
    WriteRotationLabels();
}

void CameraRig::TurnTexts(Axis axis) {
    const tk::Point3F rig = fixed_.Dummy1.RotationAngle();
    // Only the one axis is copied; each text keeps its other two angles as they were.
    auto turn = [&](tk::Object text) {
        if (axis == Axis::Y)
            text.SetRotationAngleY(rig.Y);
        else if (axis == Axis::X)
            text.SetRotationAngleX(rig.X);
        else
            text.SetRotationAngleZ(rig.Z);
    };
    turn(fixed_.Text3D1);
    turn(fixed_.Text3D2);
    for (int i = 0; i < built_.GalaxyCount; ++i)
        turn(built_.GalaxyLabels[i]);
}

void CameraRig::WriteRotationLabels() {
    for (Axis axis : {Axis::X, Axis::Y, Axis::Z})
        WriteRotationLabel(axis);
}

void CameraRig::WriteRotationLabel(Axis axis) {
    // Shows the rig's own angle, as ApplyRotation does, not the bar's value.
    panel_.ShowValue(RotationLabel(axis), Angle(fixed_.Dummy1.RotationAngle(), axis));
}

void CameraRig::ApplyCameraZ() {
    fixed_.Camera1.SetPositionZ(panel_.Bar(Control::TBPositionZ).Value());
    WriteCameraZLabel();
}

void CameraRig::ApplyGridHeight() {
    fixed_.Dummy1.SetPositionZ(panel_.Bar(Control::TBRaiseLowerGridAlongZ).Value());
    WriteGridHeightLabel();
}

void CameraRig::WriteCameraZLabel() {
    // The camera's Z is read back, so the label shows the position actually set.
    panel_.ShowValue(Control::LbCameraZValue, fixed_.Camera1.Position().Z);
}

void CameraRig::WriteGridHeightLabel() {
    panel_.ShowValue(Control::LbRaiseLowerGridAlongZ, fixed_.Dummy1.Position().Z);
}

} // namespace orvanta
