#include "GalaxyViewer.h"

namespace orvanta {

GalaxyViewer::GalaxyViewer(const QString& folder, const QString& thousandsSeparator)
    : Materials(CreatePalette(Scene)), CurrentMaterial(Materials.LightMaterialSource1),
      Fixed(CreateFixedScene(Scene, Materials)), GalaxySetFolder(folder) {
    format_.DecimalSeparator = QStringLiteral(".");
    format_.ThousandSeparator = thousandsSeparator;
    Panel.Bar(Control::TBRotX).SetOnChange([this] { TBRotXChange(); });
    Panel.Bar(Control::TBRotY).SetOnChange([this] { TBRotYChange(); });
    Panel.Bar(Control::TBRotZ).SetOnChange([this] { TBRotZChange(); });
    Panel.Bar(Control::TBPositionZ).SetOnChange([this] { TBPositionZChange(); });
    Panel.Bar(Control::TBRaiseLowerGridAlongZ).SetOnChange([this] {
        TBRaiseLowerGridAlongZChange();
    });
    SetUpAnimations();
}

void GalaxyViewer::SelectSet(const QString& listEntry) {
    GalaxySetPath = GalaxySetFolder + listEntry + QStringLiteral(".txt");
}

void GalaxyViewer::RenderGalaxies() {
    // Numbers are always read and written with "." (format_), whatever the locale.
    // The zoom and grid-height animations go on through a render, so their flags stay as
    // they are: the next press on their buttons stops them, as it would without the render.
    YRotationPaused = XRotationPaused = false;
    YRotationRunning = XRotationRunning = false;
    LegendOn = true;
    Set->LegendCount = 0;
    Set->GalaxyCount = 0;
    ReadGalaxySet(GalaxySetPath, GalaxySetFolder, *Set, format_);
    BuildScene();
}

void GalaxyViewer::FreeGalaxies() {
    // The counts say how many objects a build created, so a build that failed half way,
    // or a read that failed before any build, releases exactly what exists.
    for (int i = 0; i < GalaxyCount; ++i) {
        Scene.Release(GalaxySpheres[i]);
        Scene.Release(DropLines[i]);
        Scene.Release(GalaxyLabels[i]);
    }
    GalaxyCount = 0;
    for (int k = 0; k < LegendCount; ++k) {
        Scene.Release(LegendSpheres[k]);
        Scene.Release(LegendTexts[k]);
    }
    if (Set->Map.MapPresent) {
        Set->Map.MapImage = QImage();
        Fixed.Plane1.SetVisible(false);
        Set->Map.MapPresent = false;
    }
    LegendCount = 0;
    Scene.Release(CaptionTitle);
    Scene.Release(CaptionGrid);
    CaptionTitle = CaptionGrid = tk::Object();
}

void GalaxyViewer::BtnRenderClick(const QString& selectedEntry) {
    if (YRotationRunning)
        StopRotation(true);
    if (XRotationRunning)
        StopRotation(false);
    for (const ControlEntry& entry : PanelControls()) {
        if (entry.kind == ControlKind::StepButton)
            Panel.ResetText(entry.id);
    }
    FreeGalaxies();
    SelectSet(selectedEntry);
    RenderGalaxies();
}

void GalaxyViewer::ApplyRotation() {
    const tk::Point3F angles(Panel.Bar(Control::TBRotX).Value(), Panel.Bar(Control::TBRotY).Value(),
                             Panel.Bar(Control::TBRotZ).Value());
    Fixed.Dummy1.SetRotationAngle(angles);
    const tk::Point3F rig = Fixed.Dummy1.RotationAngle();
    Fixed.Text3D1.SetRotationAngle(rig);
    Fixed.Text3D2.SetRotationAngle(rig);
    for (int i = 0; i < GalaxyCount; ++i)
        GalaxyLabels[i].SetRotationAngle(rig);
    WriteRotationLabels();
}

void GalaxyViewer::WriteRotationLabels() {
    const tk::Point3F rig = Fixed.Dummy1.RotationAngle();
    Panel.ShowValue(Control::LbXRotValue, rig.X);
    Panel.ShowValue(Control::LbYRotValue, rig.Y);
    Panel.ShowValue(Control::LbZRotValue, rig.Z);
}

void GalaxyViewer::TBPositionZChange() {
    Fixed.Camera1.SetPositionZ(Panel.Bar(Control::TBPositionZ).Value());
    Panel.ShowValue(Control::LbCameraZValue, Fixed.Camera1.Position().Z);
}

void GalaxyViewer::TBRaiseLowerGridAlongZChange() {
    Fixed.Dummy1.SetPositionZ(Panel.Bar(Control::TBRaiseLowerGridAlongZ).Value());
    Panel.ShowValue(Control::LbRaiseLowerGridAlongZ, Fixed.Dummy1.Position().Z);
}

void GalaxyViewer::BnBitmapOnOffClick() {
    if (Set->Map.MapPresent)
        Fixed.Plane1.SetVisible(!Fixed.Plane1.Visible());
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
    QStringList warnings = Set->Warnings;
    Set->Warnings.clear();
    return warnings;
}

void PlaceLabelZ(tk::Object& label, const tk::Object& sphere) {
    const double z = double(sphere.Position().Z) + double(sphere.Height()) / 2 +
                     double(label.Scale().Z) * double(label.Height()) / 2;
    label.SetPositionZ(static_cast<float>(z));
}

} // namespace orvanta
