// GalaxyViewer.h - the main window's logic without its widgets: the render cycle, and the
// panel's handlers, each a short forward to the unit that does the work.
//
// The units: SceneBuilder (a set's scene objects), ViewSwitches (switches and size steps),
// CameraRig (the rotation, zoom and grid-height bars), RigAnimations (the four animations).
// Everything here writes only into the scene model and the panel state, never into GL or
// widgets, so the viewer and the scene dump share this one implementation. The main window
// (TForm1) owns one GalaxyViewer, mirrors its panel state into the widgets and routes the
// controls' events to the handlers below. The state is read-only from outside.
#pragma once

#include "CameraRig.h"
#include "FixedScene.h"
#include "GalaxyInformation.h"
#include "Palette.h"
#include "PanelState.h"
#include "RigAnimations.h"
#include "SceneBuilder.h"
#include "ViewSwitches.h"

#include <Scene.h>

#include <array>
#include <functional>
#include <memory>

namespace orvanta {

class GalaxyViewer {
  public:
    // folder: the program's folder with its trailing separator; thousandsSeparator: the
    // locale's, used by the grid captions.
    GalaxyViewer(const QString& folder, const QString& thousandsSeparator);
    GalaxyViewer(const GalaxyViewer&) = delete;
    GalaxyViewer& operator=(const GalaxyViewer&) = delete;

    // Render cycle.
    void SelectSet(const QString& listEntry); // the set file of a list entry's text
    void SelectSetFile(const QString& path);  // a set file named directly
    void RenderGalaxies();
    void FreeGalaxies();
    void BtnRenderClick(const QString& selectedEntry);
    // Render pressed again for the set already selected (the scene dump's set file).
    void BtnRenderClick();
    // The Render button's cycle for a list entry that stands for a set file named by path
    // (files given on the program's command line).
    void RenderSetFile(const QString& path);

    // The user's input by Control: a track bar moved (its change handler runs when the value
    // changes), or a click on one of the buttons that work on the scene (false for any other
    // control, the window's own buttons among them).
    void MoveTrackBar(Control bar, double value) { panel_.Bar(bar).SetValue(value); }
    bool Click(Control button);

    // Camera rig controls.
    void ApplyRotation() { rig_.ApplyRotation(); }
    void WriteRotationLabels() { rig_.WriteRotationLabels(); }
    void TBRotXChange() { ApplyRotation(); }
    void TBRotYChange() { ApplyRotation(); }
    void TBRotZChange() { ApplyRotation(); }
    void TBPositionZChange() { rig_.ApplyCameraZ(); }
    void TBRaiseLowerGridAlongZChange() { rig_.ApplyGridHeight(); }

    // Switches and size steps.
    void BnBitmapOnOffClick() { switches_.ToggleMap(); }
    void BtnLinesOnOffClick() { switches_.ToggleLines(); }
    void BtnLabelsOnOffClick() { switches_.ToggleLabels(); }
    void BtnLegendOnOffClick() { switches_.ToggleLegend(); }
    void BnZGridOnOffClick() { switches_.ToggleSecondGrid(); }
    void BnIncreaseLabelSizeClick() { switches_.StepSize(SizedPart::Labels, +1); }
    void BnDecreaseLabelSizeClick() { switches_.StepSize(SizedPart::Labels, -1); }
    void BnIncreaseGalaxySizeClick() { switches_.StepSize(SizedPart::Spheres, +1); }
    void BnDecreaseGalaxySizeClick() { switches_.StepSize(SizedPart::Spheres, -1); }
    void BnIncreaseLineWidthClick() { switches_.StepSize(SizedPart::Lines, +1); }
    void BnDecreaseLineWidthClick() { switches_.StepSize(SizedPart::Lines, -1); }

    // Animations of the rig and the camera.
    void BnStartAnimationClick() { animations_.StartOrPauseY(); }
    void BnEndAnimationClick() { animations_.EndY(); }
    void BnStartXAnimationClick() { animations_.StartOrPauseX(); }
    void BnEndXAnimationClick() { animations_.EndX(); }
    void BnAnimateZoomClick() { animations_.ToggleZoom(true); }
    void BnAnimateZoomMINUSClick() { animations_.ToggleZoom(false); }
    void BnAnimateZGridClick() { animations_.ToggleGridHeight(true); }
    void BnAnimateZGridMINUSClick() { animations_.ToggleGridHeight(false); }
    // 1 to 7, the speed buttons from left to right.
    void BnAnimationSpeedClick(int speed) { animations_.SetSpeed(speed); }
    void FloatAnimation1Process() { animations_.YRotationProcess(); }
    void FloatAnimation2Process() { animations_.XRotationProcess(); }
    void FloatAnimation3Process() { animations_.ZoomProcess(); }
    void FloatAnimation4Process() { animations_.GridHeightProcess(); }
    void FloatAnimation1Finish() { animations_.YRotationFinish(); }
    void FloatAnimation2Finish() { animations_.XRotationFinish(); }

    // Warnings of the last read (shown by the window after the render).
    QStringList TakeWarnings();

    // Read-only state for the window, the scene dump and tests.
    const tk::Scene& Scene() const { return scene_; }
    const Palette& Materials() const { return materials_; }
    const tk::MaterialRef& CurrentMaterial() const { return builder_.CurrentMaterial(); }
    const FixedScene& Fixed() const { return fixed_; }
    const PanelState& Panel() const { return panel_; }
    const QString& GalaxySetFolder() const { return folder_; }
    const QString& GalaxySetPath() const { return setPath_; }
    const GalaxySet& Set() const { return *set_; }
    const BuiltScene& Built() const { return builder_.Built(); }
    const ViewSwitches& Switches() const { return switches_; }
    const RigAnimations& Animations() const { return animations_; }

    // For the window: its view draws the scene, and its animator ticks the animations on
    // the clock it gives them (tests tick them on a clock of their own).
    tk::Scene* SceneForView() { return &scene_; }
    std::array<tk::FloatAnimation*, 4> AnimationsToTick();
    void SetClock(std::function<double()> clock) { animations_.SetClock(std::move(clock)); }

  private:
    void BuildScene();

    tk::Scene scene_;
    Palette materials_;
    FixedScene fixed_;
    PanelState panel_;
    QString folder_;
    QString setPath_;
    QString setFolder_; // where the selected set's map is looked for
    std::unique_ptr<GalaxySet> set_ = std::make_unique<GalaxySet>();
    NumberFormat format_;
    SceneBuilder builder_;
    CameraRig rig_;
    ViewSwitches switches_;
    RigAnimations animations_;
};

} // namespace orvanta
