// RigAnimations.h - the four looping animations of the rig and the camera: the rig's turn
// about Y and its tilt about X, the camera's distance and the rig's height, with their
// start, pause, end and speed buttons.
//
// Whether an animation runs or is paused is read from the animation itself; nothing keeps a
// second copy of it.
#pragma once

#include "CameraRig.h"
#include "FixedScene.h"
#include "PanelState.h"

#include <FloatAnimation.h>

#include <array>
#include <functional>

namespace orvanta {

class RigAnimations {
  public:
    RigAnimations(FixedScene& fixed, CameraRig& rig, PanelState& panel);
    RigAnimations(const RigAnimations&) = delete;
    RigAnimations& operator=(const RigAnimations&) = delete;

    // The animations' clock in seconds; the window gives them its animator's clock and
    // tests a clock of their own.
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // Start, pause and resume share one button per axis; only one rotation runs at a time.
    void StartOrPauseY();
    void StartOrPauseX();
    // End stops a running rotation (paused or not) and puts the rig back.
    void EndY();
    void EndX();
    // Stops the rotation about Y or X where it runs; nothing when it does not.
    void StopRotations();
    // Either button of a pair starts the camera's or the rig's height animation when it is
    // idle (the button picks the direction) and stops it where it is when it runs.
    void ToggleZoom(bool plus);
    void ToggleGridHeight(bool plus);
    // 1 to 7, the speed buttons from left to right; others do nothing.
    void SetSpeed(int speed);

    // The progress and finish handlers.
    void YRotationProcess();
    void XRotationProcess();
    void ZoomProcess();
    void GridHeightProcess();
    void YRotationFinish();
    void XRotationFinish();

    bool YRotationRunning() const { return FloatAnimation1.Enabled(); }
    bool YRotationPaused() const { return FloatAnimation1.Paused(); }
    bool XRotationRunning() const { return FloatAnimation2.Enabled(); }
    bool XRotationPaused() const { return FloatAnimation2.Paused(); }
    bool ZoomAnimationRunning() const { return FloatAnimation3.Enabled(); }
    bool GridAnimationRunning() const { return FloatAnimation4.Enabled(); }

    // The rig's Y and X angles, the camera's distance and the rig's height. Readable by
    // anyone who holds this unit; GalaxyViewer hands it out only as const, and the animator
    // that ticks them gets them through GalaxyViewer::AnimationsToTick.
    tk::FloatAnimation FloatAnimation1, FloatAnimation2, FloatAnimation3, FloatAnimation4;

  private:
    struct HeightAnimation;
    void StopRotation(Axis axis);
    void StartOrPause(Axis axis);
    void ToggleHeight(const HeightAnimation& height, bool plus);

    FixedScene& fixed_;
    CameraRig& rig_;
    PanelState& panel_;
    std::function<double()> clock_ = [] { return 0.0; };
};

} // namespace orvanta
