/*
 * Creates the objects that stay in the scene for the whole run and returns their handles in a
 * FixedScene. Camera1 is created under the rig Dummy1 and aimed at it, so turning or moving the
 * rig carries the camera. The rig's height and angles and the camera's Z are taken from the start
 * values of the matching panel bars, so scene and bars agree before any change. The helpers give
 * the grids, bars and axis texts their shared settings.
 */
#include "FixedScene.h"

#include "PanelControls.h"

#include <Scene.h>

namespace orvanta {

namespace {

constexpr quint32 White = 0xFFFFFFFF;
constexpr quint32 GridLines = 0x50505050;

tk::Object MakeGrid(tk::Scene& scene, const char* name) {
    tk::Object grid = scene.Create(tk::ObjectKind::Grid3D, QString::fromLatin1(name));
    // 50 by 50 with almost no thickness; the plane, the axis bar and the scale bar use the same
    // 50.
    grid.SetSize(50, 50, 0.001f);
    grid.SetFrequency(5);
    grid.SetMarks(4);
    grid.SetLineColor(GridLines);
    return grid;
}

// Bars are cylinders sized width by height by 0.1, so (50, 0.1) lies along X and (0.1, 50) along
// Y.
tk::Object MakeBar(tk::Scene& scene, const char* name, const Palette& palette, tk::Point3F position,
                   float width, float height) {
    tk::Object bar = scene.Create(tk::ObjectKind::Cylinder, QString::fromLatin1(name));
    bar.SetPosition(position);
    bar.SetSize(width, height, 0.1f);
    bar.SetMaterialSource(palette.LightMaterialSourceCone);
    return bar;
}

// The two axis texts fit their text into the box instead of stretching it.
tk::Object MakeAxisText(tk::Scene& scene, const char* name, const Palette& palette, float x) {
    tk::Object text = scene.Create(tk::ObjectKind::Text3D, QString::fromLatin1(name));
    text.SetPosition({x, 0, 0});
    // CameraRig::ApplyRotation later replaces these angles with the rig's.
    text.SetRotationAngle({270, 0, 0});
    text.SetSize(3, 2, 0.3f);
    text.SetMaterialSource(palette.LightMaterialSourceLabels);
    text.SetWrapMode(tk::WrapMode::Fit);
    text.SetWordWrap(false);
    text.SetFontFamily(QStringLiteral("Default"));
    return text;
}

// The start of a control's range, read from its entry in the control table.
float BarStart(Control bar) {
    return Entry(bar).range.start;
}

} // namespace

FixedScene CreateFixedScene(tk::Scene& scene, const Palette& palette) {
    FixedScene s;
    s.Light1 = scene.Create(tk::ObjectKind::Light, QStringLiteral("Light1"));
    s.Light1.SetLightKind(tk::LightKind::Directional);
    s.Light1.SetPosition({100, 100, 0});
    s.Light1.SetRotationAngle({0, 180, 0});
    s.Light1.SetColor(White);

    s.Light2 = scene.Create(tk::ObjectKind::Light, QStringLiteral("Light2"));
    s.Light2.SetLightKind(tk::LightKind::Spot);
    s.Light2.SetProjection(tk::Projection::Screen);
    s.Light2.SetPosition({50, 50, -50});
    s.Light2.SetRotationAngle({270, 0, 0});
    s.Light2.SetColor(White);
    s.Light2.SetSpotCutOff(60);
    s.Light2.SetSpotExponent(4);

    // The rig and the camera start where the panel's bars start.
    s.Dummy1 = scene.Create(tk::ObjectKind::Dummy, QStringLiteral("Dummy1"));
    s.Dummy1.SetPosition({0, 0, BarStart(Control::TBRaiseLowerGridAlongZ)});
    s.Dummy1.SetRotationAngle(
        {BarStart(Control::TBRotX), BarStart(Control::TBRotY), BarStart(Control::TBRotZ)});

    // Created with Dummy1 as its parent, so its Z from TBPositionZ is measured in the rig's frame.
    s.Camera1 = scene.Create(tk::ObjectKind::Camera, QStringLiteral("Camera1"), s.Dummy1.Id());
    s.Camera1.SetPosition({0, 0, BarStart(Control::TBPositionZ)});
    s.Camera1.SetAngleOfView(45);
    s.Camera1.SetTarget(s.Dummy1.Id());
    scene.SetActiveCamera(s.Camera1.Id());

    s.Grid3D1 = MakeGrid(scene, "Grid3D1");
    s.Plane1 = scene.Create(tk::ObjectKind::Plane, QStringLiteral("Plane1"), s.Grid3D1.Id());
    // A child of Grid3D1, offset 0.01 along the grid's Z so the map and the grid lines do not
    // share one plane.
    s.Plane1.SetPosition({0, 0, -0.01});
    s.Plane1.SetRotationAngle({0, 180, 270});
    s.Plane1.SetSize(50, 50, 0.001f);
    s.Plane1.SetMaterialSource(palette.LightMaterialSourcePlane);
    // Starts hidden; GalaxyViewer::FreeGalaxies hides it again when it drops a set's map.
    s.Plane1.SetVisible(false);
    s.Grid3D2 = MakeGrid(scene, "Grid3D2");

    s.Cylinder1 = MakeBar(scene, "Cylinder1", palette, {0, 0, 0}, 50, 0.1f);
    s.Cone1 = scene.Create(tk::ObjectKind::Cone, QStringLiteral("Cone1"));
    // At x = 25, half the 50 length of Cylinder1 from its position, as the head of the +X arrow.
    s.Cone1.SetPosition({25, 0, 0});
    s.Cone1.SetRotationAngle({0, 0, 90});
    s.Cone1.SetMaterialSource(palette.LightMaterialSourceCone);
    s.Text3D1 = MakeAxisText(scene, "Text3D1", palette, 30);

    // A 50-long bar along Y at x = -27.5 with two 3-wide ticks at y = 25 and y = -25.
    s.Cylinder2 = MakeBar(scene, "Cylinder2", palette, {-27.5, 0, 0}, 0.1f, 50);
    s.Cylinder3 = MakeBar(scene, "Cylinder3", palette, {-27.5, 25, 0}, 3, 0.1f);
    s.Cylinder4 = MakeBar(scene, "Cylinder4", palette, {-27.5, -25, 0}, 3, 0.1f);
    s.Text3D2 = MakeAxisText(scene, "Text3D2", palette, -30);
    return s;
}

} // namespace orvanta
