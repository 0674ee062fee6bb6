// The second half of the render cycle: turning a freshly read GalaxySet into scene
// objects. The order of the steps matters: setting the zoom and grid-height track bars
// runs their change handlers, which move the camera and the rig.
#include "GalaxyViewer.h"
#include "SizeTables.h"

namespace orvanta {

namespace {

constexpr int CaptionLeft = 35; // pixels from the window's left edge
constexpr int CaptionGap = 20;  // between the title and the grid caption
constexpr int CaptionY = 110;
constexpr int LegendSphereX = 35;
constexpr int LegendTextLeft = 52;
constexpr int LegendRowStep = 27; // row k stands at 27 k + 117
constexpr int LegendRowOffset = 117;
constexpr float LegendSphereSize = 18;

double Characters(const QString& text) {
    return static_cast<double>(text.size());
}

QString AxisText(SkySystem system) {
    switch (system) {
    case Equatorial:
        return QStringLiteral("to Vernal Equinox");
    case Galactic:
        return QStringLiteral("to Galactic Center");
    case Supergalactic:
        return QStringLiteral("to Virgo Cluster");
    default:
        return QString();
    }
}

} // namespace

void GalaxyViewer::BuildScene() {
    BuildSizeSteps();
    BuildCaptions();
    Fixed.Grid3D2.SetVisible(Set->SecondGridOn);
    Panel.Bar(Control::TBPositionZ).SetValue(Set->CameraZ);
    Panel.Bar(Control::TBRaiseLowerGridAlongZ).SetValue(Set->GridRaise);
    BuildMap();
    BuildLegend();
    BuildGalaxies();
    BuildAxisTexts();
    Fixed.Grid3D2.SetPositionZ(static_cast<float>(-Set->GridZOffset));
    ApplyRotation();
    Panel.ShowValue(Control::LbCameraZValue, Fixed.Camera1.Position().Z);
}

void GalaxyViewer::BuildSizeSteps() {
    CurrentSphereStep = Set->SphereStep;
    CurrentLineStep = Set->LineStep;
    CurrentLabelStep = Set->LabelStep;
    LinesOn = Set->LinesOn;
    LabelsOn = Set->LabelsOn;
    Panel.ShowValue(Control::LbCurrentLabelSize, CurrentLabelStep);
    Panel.ShowValue(Control::LbCurrentSphereSize, CurrentSphereStep);
    Panel.ShowValue(Control::LbCurrentLineSize, CurrentLineStep);
}

// A text fixed to the screen, sized and placed in window pixels.
tk::Object GalaxyViewer::MakeScreenText(const QString& text, float fontSize) {
    tk::Object label = Scene.Create(tk::ObjectKind::Text3D);
    label.SetProjection(tk::Projection::Screen);
    label.SetFontSize(fontSize);
    label.SetHeight(fontSize);
    label.SetWordWrap(false);
    label.SetText(text);
    label.SetMaterialSource(Materials.LightMaterialSourceLabels);
    return label;
}

void GalaxyViewer::BuildCaptions() {
    CaptionTitle = MakeScreenText(Set->TitleText, 24);
    CaptionTitle.SetName(QStringLiteral("CaptionTitle"));
    CaptionTitle.SetWidth(static_cast<float>(6 * Characters(Set->TitleText)));
    CaptionTitle.SetPosition({double(CaptionTitle.Width()) / 2 + CaptionLeft, CaptionY, 0});
    CaptionTitle.SetBold(true);

    CaptionGrid = MakeScreenText(Set->GridCaption, 24);
    CaptionGrid.SetName(QStringLiteral("CaptionGrid"));
    CaptionGrid.SetWidth(static_cast<float>(6 * Characters(Set->GridCaption)));
    CaptionGrid.SetPosition(
        {double(CaptionGrid.Width()) / 2 + CaptionLeft + CaptionGap + double(CaptionTitle.Width()),
         CaptionY, 0});
    CaptionGrid.SetBold(false);
}

void GalaxyViewer::BuildMap() {
    if (!Set->Map.MapPresent)
        return;
    Materials.LightMaterialSourcePlane->SetTexture(Set->Map.MapImage);
    Fixed.Plane1.SetVisible(true);
}

// Default rows and records take the set's default colour; a set whose default colour is
// itself Default shows them blue.
GalaxyColour GalaxyViewer::ResolveDefault(GalaxyColour colour) const {
    if (colour != ColourDefault)
        return colour;
    return Set->DefaultColour == ColourDefault ? ColourBlue : Set->DefaultColour;
}

void GalaxyViewer::BuildLegend() {
    for (int k = 1; k <= Set->LegendCount; ++k) {
        const LegendEntry& entry = Set->Legend[k - 1];
        tk::Object sphere =
            Scene.Create(tk::ObjectKind::Sphere, QStringLiteral("LegendSpheres[%1]").arg(k - 1));
        tk::Object text =
            Scene.Create(tk::ObjectKind::Text3D, QStringLiteral("LegendTexts[%1]").arg(k - 1));
        LegendSpheres[k - 1] = sphere;
        LegendTexts[k - 1] = text;
        LegendCount = k;
        SelectGalaxyMaterial(Materials, ResolveDefault(entry.Colour), CurrentMaterial);

        sphere.SetProjection(tk::Projection::Screen);
        sphere.SetPosition({LegendSphereX, double(LegendRowStep) * k + LegendRowOffset, 0});
        sphere.SetMaterialSource(CurrentMaterial.Get());
        sphere.SetSize(LegendSphereSize, LegendSphereSize, LegendSphereSize);

        text.SetProjection(tk::Projection::Screen);
        text.SetFontSize(23);
        text.SetHeight(23);
        text.SetWordWrap(false);
        text.SetText(entry.Text);
        const double characters = Characters(entry.Text);
        text.SetWidth(static_cast<float>(characters >= 4 ? 6 * characters : 10 * characters));
        text.SetPosition({double(text.Width()) / 2 + LegendTextLeft, sphere.Position().Y, 0});
        text.SetMaterialSource(Materials.LightMaterialSourceLabels);
    }
}

bool GalaxyViewer::VisibleByPolicy(ShowPolicy policy, bool toggle) const {
    if (policy == ShowAlways)
        return true;
    if (policy == ShowNever)
        return false;
    return toggle;
}

void GalaxyViewer::BuildGalaxies() {
    const float sphereSize = SphereSizeForStep(CurrentSphereStep);
    const float lineWidth = LineWidthForStep(CurrentLineStep);
    const float labelScale = LabelScaleForStep(CurrentLabelStep);
    for (int i = 0; i < Set->GalaxyCount; ++i) {
        tk::Object sphere =
            Scene.Create(tk::ObjectKind::Sphere, QStringLiteral("GalaxySpheres[%1]").arg(i));
        tk::Object line =
            Scene.Create(tk::ObjectKind::Cylinder, QStringLiteral("DropLines[%1]").arg(i));
        tk::Object label =
            Scene.Create(tk::ObjectKind::Text3D, QStringLiteral("GalaxyLabels[%1]").arg(i));
        GalaxySpheres[i] = sphere;
        DropLines[i] = line;
        GalaxyLabels[i] = label;
        GalaxyCount = i + 1;

        Set->Colour[i] = ResolveDefault(Set->Colour[i]);
        SelectGalaxyMaterial(Materials, Set->Colour[i], CurrentMaterial);

        const Vec3d& p = Set->ScenePositions[i];
        sphere.SetPosition({p.x, p.y, p.z});
        sphere.SetMaterialSource(CurrentMaterial.Get());
        sphere.SetSize(sphereSize, sphereSize, sphereSize);

        const tk::Point3F centre = sphere.Position();
        line.SetPosition({centre.X, centre.Y, double(centre.Z) / 2});
        line.SetSize(lineWidth, lineWidth, centre.Z);
        line.SetMaterialSource(CurrentMaterial.Get());
        line.SetVisible(VisibleByPolicy(Set->LinePolicy[i], LinesOn));

        label.SetMaterialSource(Materials.LightMaterialSourceLabels);
        label.SetText(Set->Name[i]);
        label.SetWidth(static_cast<float>(Characters(Set->Name[i]) / 2.2));
        label.SetHeight(1);
        label.SetWordWrap(false);
        label.SetScale(labelScale);
        label.SetPosition({centre.X, centre.Y, label.Position().Z});
        PlaceLabelZ(label, sphere);
        label.SetVisible(VisibleByPolicy(Set->LabelPolicy[i], LabelsOn));
    }
}

void GalaxyViewer::BuildAxisTexts() {
    const float labelScale = LabelScaleForStep(CurrentLabelStep);
    const QString axis = AxisText(Set->DisplaySystem);
    Fixed.Text3D1.SetText(axis);
    Fixed.Text3D1.SetWidth(static_cast<float>(Characters(axis) / 2));
    Fixed.Text3D1.SetScale(labelScale);
    Fixed.Text3D2.SetText(Set->GridSizeText);
    Fixed.Text3D2.SetWidth(static_cast<float>(Characters(Set->GridSizeText) / 2));
    Fixed.Text3D2.SetScale(labelScale);
}

} // namespace orvanta
