#include "GalaxyViewer.h"

namespace orvanta {

GalaxyViewer::GalaxyViewer(const QString& folder, const QString& thousandsSeparator)
    : Materials(CreatePalette(Scene)), CurrentMaterial(Materials.LightMaterialSource1),
      Fixed(CreateFixedScene(Scene, Materials)), GalaxySetFolder(folder) {
    format_.DecimalSeparator = QStringLiteral(".");
    format_.ThousandSeparator = thousandsSeparator;
    Panel.TBRotX.SetOnChange([this] { TBRotXChange(); });
    Panel.TBRotY.SetOnChange([this] { TBRotYChange(); });
    Panel.TBRotZ.SetOnChange([this] { TBRotZChange(); });
    Panel.TBPositionZ.SetOnChange([this] { TBPositionZChange(); });
    Panel.TBRaiseLowerGridAlongZ.SetOnChange([this] { TBRaiseLowerGridAlongZChange(); });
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
    for (const char* name : {"BnIncreaseGalaxySize", "BnIncreaseLineWidth", "BnIncreaseLabelSize"})
        Panel.SetText(QString::fromLatin1(name), QStringLiteral("+"));
    for (const char* name : {"BnDecreaseGalaxySize", "BnDecreaseLineWidth", "BnDecreaseLabelSize"})
        Panel.SetText(QString::fromLatin1(name), QStringLiteral("-"));
    FreeGalaxies();
    SelectSet(selectedEntry);
    RenderGalaxies();
}

void GalaxyViewer::ApplyRotation() {
    const tk::Point3F angles(Panel.TBRotX.Value(), Panel.TBRotY.Value(), Panel.TBRotZ.Value());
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
    Panel.SetText(QStringLiteral("LbXRotValue"), FormatFixed(rig.X, 5, 2, format_));
    Panel.SetText(QStringLiteral("LbYRotValue"), FormatFixed(rig.Y, 5, 2, format_));
    Panel.SetText(QStringLiteral("LbZRotValue"), FormatFixed(rig.Z, 5, 2, format_));
}

void GalaxyViewer::TBPositionZChange() {
    Fixed.Camera1.SetPositionZ(Panel.TBPositionZ.Value());
    Panel.SetText(QStringLiteral("LbCameraZValue"),
                  FormatFixed(Fixed.Camera1.Position().Z, 5, 2, format_));
}

void GalaxyViewer::TBRaiseLowerGridAlongZChange() {
    Fixed.Dummy1.SetPositionZ(Panel.TBRaiseLowerGridAlongZ.Value());
    Panel.SetText(QStringLiteral("LbRaiseLowerGridAlongZ"),
                  FormatFixed(Fixed.Dummy1.Position().Z, 4, 2, format_));
}

void GalaxyViewer::BnBitmapOnOffClick() {
    if (Set->Map.MapPresent)
        Fixed.Plane1.SetVisible(!Fixed.Plane1.Visible());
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
