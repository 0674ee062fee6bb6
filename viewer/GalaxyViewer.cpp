#include "GalaxyViewer.h"

#include <QFileInfo>

namespace orvanta {

GalaxyViewer::GalaxyViewer(const QString& folder, const QString& thousandsSeparator)
    : materials_(CreatePalette(scene_)), fixed_(CreateFixedScene(scene_, materials_)),
      folder_(folder), setFolder_(folder), builder_(scene_, materials_, fixed_),
      rig_(fixed_, builder_.Built(), panel_), switches_(builder_.Built(), *set_, fixed_, panel_),
      animations_(fixed_, rig_, panel_) {
    // Numbers are always read and written with "." (format_), whatever the locale.
    format_.DecimalSeparator = QStringLiteral(".");
    format_.ThousandSeparator = thousandsSeparator;
    panel_.Bar(Control::TBRotX).SetOnChange([this] { TBRotXChange(); });
    panel_.Bar(Control::TBRotY).SetOnChange([this] { TBRotYChange(); });
    panel_.Bar(Control::TBRotZ).SetOnChange([this] { TBRotZChange(); });
    panel_.Bar(Control::TBPositionZ).SetOnChange([this] { TBPositionZChange(); });
    panel_.Bar(Control::TBRaiseLowerGridAlongZ).SetOnChange([this] {
        TBRaiseLowerGridAlongZChange();
    });
}

void GalaxyViewer::SelectSet(const QString& listEntry) {
    setPath_ = folder_ + listEntry + QStringLiteral(".txt");
    setFolder_ = folder_;
}

// A set file named by its path is read from its own folder, its map too: it travels with
// its map description and picture, not with the program.
void GalaxyViewer::SelectSetFile(const QString& path) {
    setPath_ = path;
    setFolder_ = QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// Only the Render button stops the rotations, before it frees the scene; the first render
// at start-up and the scene dump find them idle. The zoom and grid-height animations go on
// through a render and still count as running, so the next press on their buttons stops
// them, as it would without the render.
void GalaxyViewer::RenderGalaxies() {
    switches_.ShowLegendAgain();
    ReadGalaxySet(setPath_, setFolder_, *set_, format_);
    BuildScene();
}

// The set's steps and switches first (the builder sizes and shows by them), then its
// objects. The set's camera distance and grid height go through their bars, whose change
// handlers move the camera and the rig, but only when the value changes.
void GalaxyViewer::BuildScene() {
    switches_.TakeFromSet();
    builder_.Build(*set_, switches_.Steps(), switches_.LinesOn(), switches_.LabelsOn());
    panel_.Bar(Control::TBPositionZ).SetValue(set_->CameraZ);
    panel_.Bar(Control::TBRaiseLowerGridAlongZ).SetValue(set_->GridRaise);
    rig_.ApplyRotation();
    rig_.WriteCameraZLabel();
}

// Also after a build that failed half way, or a read that failed before any build: the
// builder releases exactly what exists. The map image belongs to the set.
void GalaxyViewer::FreeGalaxies() {
    builder_.Release();
    if (set_->Map.MapPresent) {
        set_->Map.MapImage = QImage();
        fixed_.Plane1.SetVisible(false);
        set_->Map.MapPresent = false;
    }
}

void GalaxyViewer::BtnRenderClick(const QString& selectedEntry) {
    SelectSet(selectedEntry);
    BtnRenderClick();
}

void GalaxyViewer::RenderSetFile(const QString& path) {
    SelectSetFile(path);
    BtnRenderClick();
}

void GalaxyViewer::BtnRenderClick() {
    animations_.StopRotations();
    switches_.ResetSizeButtons();
    FreeGalaxies();
    RenderGalaxies();
}

bool GalaxyViewer::Click(Control button) {
    switch (button) {
    case Control::BnAnimateZoom:
        BnAnimateZoomClick();
        break;
    case Control::BnAnimateZoomMINUS:
        BnAnimateZoomMINUSClick();
        break;
    case Control::BnAnimateZGrid:
        BnAnimateZGridClick();
        break;
    case Control::BnAnimateZGridMINUS:
        BnAnimateZGridMINUSClick();
        break;
    case Control::BnStartAnimation:
        BnStartAnimationClick();
        break;
    case Control::BnEndAnimation:
        BnEndAnimationClick();
        break;
    case Control::BnStartXAnimation:
        BnStartXAnimationClick();
        break;
    case Control::BnEndXAnimation:
        BnEndXAnimationClick();
        break;
    case Control::BnAnimationSpeed1:
        BnAnimationSpeedClick(1);
        break;
    case Control::BnAnimationSpeed2:
        BnAnimationSpeedClick(2);
        break;
    case Control::BnAnimationSpeed3:
        BnAnimationSpeedClick(3);
        break;
    case Control::BnAnimationSpeed4:
        BnAnimationSpeedClick(4);
        break;
    case Control::BnAnimationSpeed5:
        BnAnimationSpeedClick(5);
        break;
    case Control::BnAnimationSpeed6:
        BnAnimationSpeedClick(6);
        break;
    case Control::BnAnimationSpeed7:
        BnAnimationSpeedClick(7);
        break;
    case Control::BtnLabelsOnOff:
        BtnLabelsOnOffClick();
        break;
    case Control::BnIncreaseLabelSize:
        BnIncreaseLabelSizeClick();
        break;
    case Control::BnDecreaseLabelSize:
        BnDecreaseLabelSizeClick();
        break;
    case Control::BtnLinesOnOff:
        BtnLinesOnOffClick();
        break;
    case Control::BnIncreaseLineWidth:
        BnIncreaseLineWidthClick();
        break;
    case Control::BnDecreaseLineWidth:
        BnDecreaseLineWidthClick();
        break;
    case Control::BnIncreaseGalaxySize:
        BnIncreaseGalaxySizeClick();
        break;
    case Control::BnDecreaseGalaxySize:
        BnDecreaseGalaxySizeClick();
        break;
    case Control::BtnLegendOnOff:
        BtnLegendOnOffClick();
        break;
    case Control::BnZGridOnOff:
        BnZGridOnOffClick();
        break;
    case Control::BnBitmapOnOff:
        BnBitmapOnOffClick();
        break;
    default:
        return false;
    }
    return true;
}

QStringList GalaxyViewer::TakeWarnings() {
    QStringList warnings = set_->Warnings;
    set_->Warnings.clear();
    return warnings;
}

std::array<tk::FloatAnimation*, 4> GalaxyViewer::AnimationsToTick() {
    return {&animations_.FloatAnimation1, &animations_.FloatAnimation2,
            &animations_.FloatAnimation3, &animations_.FloatAnimation4};
}

} // namespace orvanta
