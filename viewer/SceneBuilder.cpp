/*
 * Turns a GalaxySet into scene objects. Build makes the captions, then sets the second grid's
 * visibility and the map plane, then makes the legend rows, the galaxies with their drop lines and
 * labels, and the axis texts. Last, it moves the second grid by the set's offset. Every handle
 * made is stored in built_, with counts raised as each object exists, so that Release frees
 * exactly what was made. One shared material reference, current_, is re-pointed for each legend
 * row and galaxy by colour.
 */
#include "SceneBuilder.h"

#include <Scene.h>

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

// Character count as a double; screen widths below are a fixed number of pixels per character.
double Characters(const QString& text) {
    return static_cast<double>(text.size());
}

// Systems other than these three get an empty axis text.
QString AxisText(SkySystem system) {
    switch (system) {
    case SkySystem::Equatorial:
        return QStringLiteral("to Vernal Equinox");
    case SkySystem::Galactic:
        return QStringLiteral("to Galactic Center");
    case SkySystem::Supergalactic:
        return QStringLiteral("to Virgo Cluster");
    default:
        return QString();
    }
}

// Default rows and records take the set's default colour; a set whose default colour is
// itself Default shows them blue.
GalaxyColour ResolveDefault(const GalaxySet& set, GalaxyColour colour) {
    // For example, a Default row in a set whose default is Red becomes Red; if the set's default
    // is also Default, it becomes Blue.
    if (colour != GalaxyColour::Default)
        return colour;
    return set.DefaultColour == GalaxyColour::Default ? GalaxyColour::Blue : set.DefaultColour;
}

// Always and Never override the switch; any other policy follows the toggle.
bool VisibleByPolicy(ShowPolicy policy, bool toggle) {
    if (policy == ShowPolicy::Always)
        return true;
    if (policy == ShowPolicy::Never)
        return false;
    return toggle;
}

} // namespace

SceneBuilder::SceneBuilder(tk::Scene& scene, const Palette& palette, FixedScene& fixed)
    : scene_(scene), palette_(palette), fixed_(fixed), current_(palette.LightMaterialSource1) {}

const BuiltScene& SceneBuilder::Build(const GalaxySet& set, const SizeSteps& steps, bool linesOn,
                                      bool labelsOn) {
    BuildCaptions(set);
    fixed_.Grid3D2.SetVisible(set.SecondGridOn);
    BuildMap(set);
    BuildLegend(set);
    BuildGalaxies(set, steps, linesOn, labelsOn);
    BuildAxisTexts(set, steps);
    // The offset is negated, so a GridZOffset of 5 puts the grid at Z -5.
    fixed_.Grid3D2.SetPositionZ(static_cast<float>(-set.GridZOffset));
    return built_;
}

void SceneBuilder::Release() {
    // The loops are bounded by the counts, so after a half-finished build only the objects that
    // were created are released.
    for (int i = 0; i < built_.GalaxyCount; ++i) {
        scene_.Release(built_.GalaxySpheres[i]);
        scene_.Release(built_.DropLines[i]);
        scene_.Release(built_.GalaxyLabels[i]);
    }
    built_.GalaxyCount = 0;
    for (int k = 0; k < built_.LegendCount; ++k) {
        scene_.Release(built_.LegendSpheres[k]);
        scene_.Release(built_.LegendTexts[k]);
    }
    built_.LegendCount = 0;
    scene_.Release(built_.CaptionTitle);
    scene_.Release(built_.CaptionGrid);
    // Reset to default handles, which the header describes as null until the next build.
    built_.CaptionTitle = built_.CaptionGrid = tk::Object();
}

// A text fixed to the screen, sized and placed in window pixels.
tk::Object SceneBuilder::MakeScreenText(const QString& text, float fontSize) {
    tk::Object label = scene_.Create(tk::ObjectKind::Text3D);
    label.SetProjection(tk::Projection::Screen);
    label.SetFontSize(fontSize);
    // Height equals the font size, and word wrap is off, so each caption stays on one line.
    label.SetHeight(fontSize);
    label.SetWordWrap(false);
    label.SetText(text);
    label.SetMaterialSource(palette_.LightMaterialSourceLabels);
    return label;
}

void SceneBuilder::BuildCaptions(const GalaxySet& set) {
    tk::Object& title = built_.CaptionTitle;
    title = MakeScreenText(set.TitleText, 24);
    title.SetName(QStringLiteral("CaptionTitle"));
    // Position is the text's centre, so the left edge sits at CaptionLeft. For example, an
    // 8-character title is 48 px wide, centred at 24 + 35 = 59.
    title.SetWidth(static_cast<float>(6 * Characters(set.TitleText)));
    title.SetPosition({double(title.Width()) / 2 + CaptionLeft, CaptionY, 0});
    title.SetBold(true);

    tk::Object& grid = built_.CaptionGrid;
    grid = MakeScreenText(set.GridCaption, 24);
    grid.SetName(QStringLiteral("CaptionGrid"));
    grid.SetWidth(static_cast<float>(6 * Characters(set.GridCaption)));
    // The grid caption's left edge follows the title's right edge plus the gap: with a 48 px
    // title, it starts at 35 + 48 + 20 = 103.
    grid.SetPosition(
        {double(grid.Width()) / 2 + CaptionLeft + CaptionGap + double(title.Width()), CaptionY, 0});
    grid.SetBold(false);
}

void SceneBuilder::BuildMap(const GalaxySet& set) {
    // With no map, the plane's visibility is left as it was.
    if (!set.Map.MapPresent)
        return;
    palette_.LightMaterialSourcePlane->SetTexture(set.Map.MapImage);
    fixed_.Plane1.SetVisible(true);
}

void SceneBuilder::BuildLegend(const GalaxySet& set) {
    // Rows count from 1, so row 1 stands at 27 + 117 = 144 px. The count is raised right after
    // both objects exist, before any setup that could fail.
    for (int k = 1; k <= set.LegendCount; ++k) {
        const LegendEntry& entry = set.Legend[k - 1];
        tk::Object sphere =
            scene_.Create(tk::ObjectKind::Sphere, QStringLiteral("LegendSpheres[%1]").arg(k - 1));
        tk::Object text =
            scene_.Create(tk::ObjectKind::Text3D, QStringLiteral("LegendTexts[%1]").arg(k - 1));
        built_.LegendSpheres[k - 1] = sphere;
        built_.LegendTexts[k - 1] = text;
        built_.LegendCount = k;
        const GalaxyColour colour = ResolveDefault(set, entry.Colour);
        built_.LegendColour[k - 1] = colour;
        // Re-points current_ at this colour's material, which the sphere then takes.
        SelectGalaxyMaterial(palette_, colour, current_);

        sphere.SetProjection(tk::Projection::Screen);
        sphere.SetPosition({LegendSphereX, double(LegendRowStep) * k + LegendRowOffset, 0});
        sphere.SetMaterialSource(current_.Get());
        sphere.SetSize(LegendSphereSize, LegendSphereSize, LegendSphereSize);

        text.SetProjection(tk::Projection::Screen);
        text.SetFontSize(23);
        text.SetHeight(23);
        text.SetWordWrap(false);
        text.SetText(entry.Text);
        const double characters = Characters(entry.Text);
        // Short texts get 10 px per character, others 6: "M31" is 30 px wide, and "Local" is also
        // 30 px.
        text.SetWidth(static_cast<float>(characters >= 4 ? 6 * characters : 10 * characters));
        // Left edge at LegendTextLeft, on the same row as the sphere.
        text.SetPosition({double(text.Width()) / 2 + LegendTextLeft, sphere.Position().Y, 0});
        text.SetMaterialSource(palette_.LightMaterialSourceLabels);
    }
}

void SceneBuilder::BuildGalaxies(const GalaxySet& set, const SizeSteps& steps, bool linesOn,
                                 bool labelsOn) {
    const float sphereSize = SphereSizeForStep(steps.Spheres);
    const float lineWidth = LineWidthForStep(steps.Lines);
    const float labelScale = LabelScaleForStep(steps.Labels);
    for (int i = 0; i < set.GalaxyCount; ++i) {
        tk::Object sphere =
            scene_.Create(tk::ObjectKind::Sphere, QStringLiteral("GalaxySpheres[%1]").arg(i));
        tk::Object line =
            scene_.Create(tk::ObjectKind::Cylinder, QStringLiteral("DropLines[%1]").arg(i));
        tk::Object label =
            scene_.Create(tk::ObjectKind::Text3D, QStringLiteral("GalaxyLabels[%1]").arg(i));
        built_.GalaxySpheres[i] = sphere;
        built_.DropLines[i] = line;
        built_.GalaxyLabels[i] = label;
        built_.GalaxyCount = i + 1;

        const GalaxyColour colour = ResolveDefault(set, set.Colour[i]);
        built_.Colour[i] = colour;
        SelectGalaxyMaterial(palette_, colour, current_);

        const Vec3d& p = set.ScenePositions[i];
        sphere.SetPosition({p.x, p.y, p.z});
        sphere.SetMaterialSource(current_.Get());
        sphere.SetSize(sphereSize, sphereSize, sphereSize);

        // The drop line gets its centre at half the sphere's Z and its length from that Z: a
        // sphere at Z 4 gives centre 2 and length 4.
        const tk::Point3F centre = sphere.Position();
        line.SetPosition({centre.X, centre.Y, double(centre.Z) / 2});
        line.SetSize(lineWidth, lineWidth, centre.Z);
        line.SetMaterialSource(current_.Get());
        line.SetVisible(VisibleByPolicy(set.LinePolicy[i], linesOn));

        label.SetMaterialSource(palette_.LightMaterialSourceLabels);
        label.SetText(set.Name[i]);
        // Width is characters / 2.2, for example 11 characters gives 5.
        label.SetWidth(static_cast<float>(Characters(set.Name[i]) / 2.2));
        label.SetHeight(1);
        label.SetWordWrap(false);
        label.SetScale(labelScale);
        // Only X and Y come from the sphere; PlaceLabelZ sets Z next.
        label.SetPosition({centre.X, centre.Y, label.Position().Z});
        // Runs after SetHeight and SetScale, because the formula reads both.
        PlaceLabelZ(label, sphere);
        label.SetVisible(VisibleByPolicy(set.LabelPolicy[i], labelsOn));
    }
}

void SceneBuilder::BuildAxisTexts(const GalaxySet& set, const SizeSteps& steps) {
    const float labelScale = LabelScaleForStep(steps.Labels);
    const QString axis = AxisText(set.DisplaySystem);
    fixed_.Text3D1.SetText(axis);
    // Axis text width is half the character count in scene units.
    fixed_.Text3D1.SetWidth(static_cast<float>(Characters(axis) / 2));
    fixed_.Text3D1.SetScale(labelScale);
    fixed_.Text3D2.SetText(set.GridSizeText);
    fixed_.Text3D2.SetWidth(static_cast<float>(Characters(set.GridSizeText) / 2));
    fixed_.Text3D2.SetScale(labelScale);
}

void PlaceLabelZ(tk::Object& label, const tk::Object& sphere) {
    // For example, a sphere at Z 4 with height 1 and a label of height 1 at Z scale 2 gives 4 +
    // 0.5 + 1 = 5.5.
    const double z = double(sphere.Position().Z) + double(sphere.Height()) / 2 +
                     double(label.Scale().Z) * double(label.Height()) / 2;
    label.SetPositionZ(static_cast<float>(z));
}

} // namespace orvanta
