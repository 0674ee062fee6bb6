// GalaxyViewer.h - the main window's logic without its widgets: the render cycle, the
// scene built for a set, the camera rig handlers and the panel state they write.
//
// Everything here writes only into the scene model and the panel state, never into GL or
// widgets, so the viewer and the scene dump share this one implementation. The main window
// (TForm1) owns one GalaxyViewer, mirrors its panel state into the widgets and routes the
// controls' events to the handlers below.
#pragma once

#include "FixedScene.h"
#include "GalaxyInformation.h"
#include "Palette.h"
#include "PanelState.h"

#include <FloatAnimation.h>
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
    void SelectSet(const QString& listEntry); // GalaxySetPath from a list entry's text
    void RenderGalaxies();
    void FreeGalaxies();
    void BtnRenderClick(const QString& selectedEntry);

    // Camera rig controls.
    void ApplyRotation();
    // The three rotation value labels from the rig's angles.
    void WriteRotationLabels();
    void TBRotXChange() { ApplyRotation(); }
    void TBRotYChange() { ApplyRotation(); }
    void TBRotZChange() { ApplyRotation(); }
    void TBPositionZChange();
    void TBRaiseLowerGridAlongZChange();

    void BnBitmapOnOffClick();

    // View controls: switches and size steps.
    void BtnLinesOnOffClick();
    void BtnLabelsOnOffClick();
    void BtnLegendOnOffClick();
    void BnZGridOnOffClick();
    void BnIncreaseLabelSizeClick();
    void BnDecreaseLabelSizeClick();
    void BnIncreaseGalaxySizeClick();
    void BnDecreaseGalaxySizeClick();
    void BnIncreaseLineWidthClick();
    void BnDecreaseLineWidthClick();

    // Animations of the rig and the camera.
    void BnStartAnimationClick();
    void BnEndAnimationClick();
    void BnStartXAnimationClick();
    void BnEndXAnimationClick();
    void BnAnimateZoomClick();
    void BnAnimateZoomMINUSClick();
    void BnAnimateZGridClick();
    void BnAnimateZGridMINUSClick();
    void BnAnimationSpeedClick(int speed); // 1 to 7, the speed buttons from left to right
    void FloatAnimation1Process();
    void FloatAnimation2Process();
    void FloatAnimation3Process();
    void FloatAnimation4Process();
    void FloatAnimation1Finish();
    void FloatAnimation2Finish();

    // Runs the handler of one of the panel's buttons that work on the scene, as a click on
    // it does; false for any other control (the window's own buttons among them).
    bool Click(Control button);

    // Warnings of the last read (shown by the window after the render).
    QStringList TakeWarnings();

    // State, public for the window, the scene dump and tests.
    tk::Scene Scene;
    Palette Materials;
    tk::MaterialRef CurrentMaterial; // LightMaterialSource1, re-pointed while building
    FixedScene Fixed;
    PanelState Panel;

    QString GalaxySetFolder;
    QString GalaxySetPath;
    std::unique_ptr<GalaxySet> Set = std::make_unique<GalaxySet>();

    int GalaxyCount = 0;
    std::array<tk::Object, MaxGalaxies> GalaxySpheres, DropLines, GalaxyLabels;
    int LegendCount = 0;
    std::array<tk::Object, MaxLegendEntries> LegendSpheres, LegendTexts;
    tk::Object CaptionTitle, CaptionGrid;

    SizeStep CurrentSphereStep = NeutralSizeStep;
    SizeStep CurrentLineStep = NeutralSizeStep;
    SizeStep CurrentLabelStep = NeutralSizeStep;
    bool LinesOn = false, LabelsOn = false, LegendOn = false;
    bool YRotationPaused = false, XRotationPaused = false;
    bool YRotationRunning = false, XRotationRunning = false;
    bool ZoomAnimationRunning = false, GridAnimationRunning = false;

    // The animations' clock in seconds; the window gives them its animator's clock and
    // tests a clock of their own.
    std::function<double()> Clock = [] { return 0.0; };
    tk::FloatAnimation FloatAnimation1{[this] { return Fixed.Dummy1.RotationAngle().Y; },
                                       [this](float v) { Fixed.Dummy1.SetRotationAngleY(v); }};
    tk::FloatAnimation FloatAnimation2{[this] { return Fixed.Dummy1.RotationAngle().X; },
                                       [this](float v) { Fixed.Dummy1.SetRotationAngleX(v); }};
    tk::FloatAnimation FloatAnimation3{[this] { return Fixed.Camera1.Position().Z; },
                                       [this](float v) { Fixed.Camera1.SetPositionZ(v); }};
    tk::FloatAnimation FloatAnimation4{[this] { return Fixed.Dummy1.Position().Z; },
                                       [this](float v) { Fixed.Dummy1.SetPositionZ(v); }};

  private:
    void BuildScene();
    void BuildSizeSteps();
    void BuildCaptions();
    void BuildMap();
    void BuildLegend();
    void BuildGalaxies();
    void BuildAxisTexts();
    tk::Object MakeScreenText(const QString& text, float fontSize);
    enum class SizedKind { Labels, Spheres, Lines };
    void StepSize(SizedKind kind, int delta);
    void ApplyLabelScale();
    void ApplySphereSize();
    void ApplyLineWidth();
    GalaxyColour ResolveDefault(GalaxyColour colour) const;
    bool VisibleByPolicy(ShowPolicy policy, bool toggle) const;
    void SetUpAnimations();
    void StopRotation(bool y);
    void TurnTexts(bool y);
    void ToggleHeightAnimation(bool zoom, float startValue, float stopValue);

    NumberFormat format_;
};

// Sets the label's height so that its centre stands half a scaled label height above the
// top of its sphere.
void PlaceLabelZ(tk::Object& label, const tk::Object& sphere);

} // namespace orvanta
