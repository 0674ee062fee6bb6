// CameraRig.h - the rig the camera hangs on, as the panel's bars turn and move it: the rig's
// three angles and its height, the camera's distance, the texts that turn with the rig and
// the value labels that show all of them.
//
// What was built is read-only here: the rig turns the objects through copies of their
// handles and never changes the record of what exists.
#pragma once

#include "FixedScene.h"
#include "PanelState.h"
#include "SceneBuilder.h"

namespace orvanta {

enum class Axis { X, Y, Z };

class CameraRig {
  public:
    CameraRig(FixedScene& fixed, const BuiltScene& built, PanelState& panel);
    CameraRig(const CameraRig&) = delete;
    CameraRig& operator=(const CameraRig&) = delete;

    // The rig takes the three rotation bars' angles; the axis texts and every galaxy label
    // turn with it, and the rotation labels show the angles.
    void ApplyRotation();
    // The axis texts and every galaxy label follow the rig about one axis only (the
    // animations turn the rig about one axis).
    void TurnTexts(Axis axis);
    void WriteRotationLabels();
    void WriteRotationLabel(Axis axis);

    // The camera's distance and the rig's height from their bars.
    void ApplyCameraZ();
    void ApplyGridHeight();
    void WriteCameraZLabel();
    void WriteGridHeightLabel();

  private:
    FixedScene& fixed_;
    const BuiltScene& built_;
    PanelState& panel_;
};

} // namespace orvanta
