// SyntheticScene.h - the full synthetic scene of the renderer benchmark, also drawn by the
// reference-frame test: the camera rig, a palette of 18 colours, the fixed grids, axes and
// captions, and 5800 galaxies (sphere, drop line, 10-character label) with 5800 legend rows
// (screen sphere and text), built one object at a time as the viewer's build does.
#pragma once

#include "Scene.h"

#include <QString>

#include <vector>

namespace tk::synthetic {

// Each galaxy adds three objects (sphere, drop line, label) and each legend row adds two, so the
// counts give 17,400 galaxy objects and 11,600 legend objects.
constexpr int kGalaxies = 5800;
constexpr int kLegendRows = 5800;

// The camera is created with the dummy's id and aimed at the dummy, so turning the dummy turns the
// view.
struct Rig {
    Object dummy;
    Object camera;
};

inline Rig AddRig(Scene& scene) {
    // The dummy is created first because the camera's creation needs its id; the camera slot stays
    // default until the next line fills it.
    Rig rig{scene.Create(ObjectKind::Dummy, "Dummy1"), {}};
    rig.camera = scene.Create(ObjectKind::Camera, "Camera1", rig.dummy.Id());
    rig.dummy.SetPosition(Point3F(0, 0, 15));
    rig.dummy.SetRotationAngle(Point3F(270, 0, 0));
    rig.camera.SetPosition(Point3F(0, 0, -70));
    rig.camera.SetTarget(rig.dummy.Id());
    scene.SetActiveCamera(rig.camera.Id());
    return rig;
}

inline std::vector<Material*> AddPalette(Scene& scene) {
    const quint32 colours[] = {0xFF8B0000, 0xFFFF4500, 0xFFFF8C00, 0xFFB8860B, 0xFFFFD700,
                               0xFF9ACD32, 0xFF008000, 0xFF008080, 0xFF1E90FF, 0xFF8A2BE2,
                               0xFF4B0082, 0xFF8B4513, 0xFFB0E0E6, 0xFFFF69B4, 0xFFE9967A,
                               0xFF708090, 0xFF696969, 0xFF00008B};
    std::vector<Material*> palette;
    for (quint32 c : colours) {
        // The name takes the palette's size before the push, so the materials run from Colour0 to
        // Colour17 in the array's order, each with diffuse, ambient and specular set to the same
        // value.
        Material* m = scene.CreateMaterial(QStringLiteral("Colour%1").arg(palette.size()));
        m->SetDiffuse(c);
        m->SetAmbient(c);
        m->SetSpecular(c);
        palette.push_back(m);
    }
    return palette;
}

inline void AddFixedScene(Scene& scene, Material* silver, Material* labels) {
    for (const char* name : {"Grid3D1", "Grid3D2"}) {
        Object grid = scene.Create(ObjectKind::Grid3D, name);
        grid.SetSize(50, 50, 0.001f);
        grid.SetFrequency(5);
    }
    // Each bar is an unnamed cylinder in the silver material.
    auto bar = [&](Point3F at, Point3F size) {
        Object c = scene.Create(ObjectKind::Cylinder);
        c.SetPosition(at);
        c.SetSize(size.X, size.Y, size.Z);
        c.SetMaterialSource(silver);
    };
    // A 50-long bar along X through the origin, a 50-long bar along Y at x = -27.5, and two 3-long
    // ticks at that bar's ends (y = 25 and y = -25).
    bar(Point3F(0, 0, 0), Point3F(50, 0.1, 0.1));
    bar(Point3F(-27.5, 0, 0), Point3F(0.1, 50, 0.1));
    bar(Point3F(-27.5, 25, 0), Point3F(3, 0.1, 0.1));
    bar(Point3F(-27.5, -25, 0), Point3F(3, 0.1, 0.1));
    Object cone = scene.Create(ObjectKind::Cone, "Cone1");
    cone.SetPosition(Point3F(25, 0, 0));
    cone.SetRotationAngle(Point3F(0, 0, 90));
    cone.SetMaterialSource(silver);
    // Side 1 puts "to Vernal Equinox" at x = 30 and side -1 puts "50 Mpc" at x = -30.
    for (int side : {1, -1}) {
        Object t = scene.Create(ObjectKind::Text3D);
        t.SetPosition(Point3F(30 * side, 0, 0));
        t.SetWrapMode(WrapMode::Fit);
        t.SetWordWrap(false);
        t.SetText(side > 0 ? "to Vernal Equinox" : "50 Mpc");
        // The width is set after the text because it is computed from it: 17 characters give 8.5
        // and 6 characters give 3.
        t.SetWidth(float(t.Text().size()) / 2);
        t.SetMaterialSource(labels);
    }
}

// The vectors are parallel: spheres, lines and labels share one index per galaxy, and
// legendSpheres and legendTexts share one index per legend row.
struct Galaxies {
    std::vector<Object> spheres, lines, labels, legendSpheres, legendTexts;
};

// What the viewer's build does per galaxy and legend row, one object at a time.
inline void BuildGalaxies(Scene& scene, const std::vector<Material*>& palette, Material* labels,
                          Point3F angles, Galaxies& g) {
    // The fixed seed places the galaxies the same way on every build. The state wraps modulo 2^32,
    // and its top 24 bits divided by 2^24 give a value in [0, 1).
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < kGalaxies; ++i) {
        // The three draws come in a fixed order, giving x and y in [-20, 20) and z in [0, 25).
        const double x = next() * 40 - 20, y = next() * 40 - 20, z = next() * 25;
        // Colours repeat in a cycle, so with 18 entries galaxy 18 takes the same material as
        // galaxy 0.
        Material* m = palette[size_t(i) % palette.size()];
        Object s = scene.Create(ObjectKind::Sphere, QStringLiteral("GalaxySpheres[%1]").arg(i));
        s.SetPosition(Point3F(x, y, z));
        s.SetMaterialSource(m);
        s.SetSize(1, 1, 1);
        Object l = scene.Create(ObjectKind::Cylinder, QStringLiteral("DropLines[%1]").arg(i));
        // The line is centred at half the galaxy's height and its Z size equals that height; for
        // example, z = 10 gives a centre of 5 and a size of 10.
        l.SetPosition(Point3F(x, y, z / 2));
        l.SetSize(0.1f, 0.1f, float(z));
        l.SetMaterialSource(m);
        Object t = scene.Create(ObjectKind::Text3D, QStringLiteral("GalaxyLabels[%1]").arg(i));
        t.SetMaterialSource(labels);
        // The name is zero-padded to six digits, so galaxy 42 is "NGC 000042", 10 characters, and
        // its width is 10 / 2.2, about 4.55.
        t.SetText(QStringLiteral("NGC %1").arg(i, 6, 10, QLatin1Char('0')));
        t.SetWidth(float(t.Text().size() / 2.2));
        t.SetHeight(1);
        t.SetWordWrap(false);
        t.SetScale(1.0f);
        t.SetPosition(Point3F(x, y, z + 0.5 + 0.5));
        // The labels start at the rig dummy's rotation, which is (270, 0, 0) when BuildFullScene
        // calls this.
        t.SetRotationAngle(angles);
        g.spheres.push_back(s);
        g.lines.push_back(l);
        g.labels.push_back(t);
    }
    // k starts at 1, so row 1 sits at y = 144 and each row is 27 higher. Names use k - 1 and start
    // at [0], while the colour index k gives row 1 colour 1.
    for (int k = 1; k <= kLegendRows; ++k) {
        Object s = scene.Create(ObjectKind::Sphere, QStringLiteral("LegendSpheres[%1]").arg(k - 1));
        Object t = scene.Create(ObjectKind::Text3D, QStringLiteral("LegendTexts[%1]").arg(k - 1));
        s.SetProjection(Projection::Screen);
        s.SetPosition(Point3F(35, 27 * k + 117, 0));
        s.SetMaterialSource(palette[size_t(k) % palette.size()]);
        s.SetSize(18, 18, 18);
        t.SetProjection(Projection::Screen);
        t.SetFontSize(23);
        t.SetHeight(23);
        t.SetWordWrap(false);
        t.SetText(QStringLiteral("Legend%1").arg(k, 4, 10, QLatin1Char('0')));
        t.SetWidth(6.0f * float(t.Text().size()));
        // "Legend0001" has 10 characters and is 60 wide, so its x is 60 / 2 + 52 = 82.
        t.SetPosition(Point3F(t.Width() / 2 + 52, 27 * k + 117, 0));
        t.SetMaterialSource(labels);
        t.SetMaterialSource(labels);
        g.legendSpheres.push_back(s);
        g.legendTexts.push_back(t);
    }
}

// This assumes each pair of parallel vectors is the same length, as BuildGalaxies leaves them.
inline void FreeGalaxies(Scene& scene, Galaxies& g) {
    for (size_t i = 0; i < g.spheres.size(); ++i) {
        scene.Release(g.spheres[i]);
        scene.Release(g.lines[i]);
        scene.Release(g.labels[i]);
    }
    for (size_t i = 0; i < g.legendSpheres.size(); ++i) {
        scene.Release(g.legendSpheres[i]);
        scene.Release(g.legendTexts[i]);
    }
    // The vectors are emptied because BuildGalaxies only appends; otherwise the next build would
    // keep the released objects.
    g = Galaxies();
}

struct SceneMaterials {
    std::vector<Material*> palette;
    Material* labels;
    Material* silver;
};

inline SceneMaterials AddMaterials(Scene& scene) {
    // Braced initialisation runs left to right, so the palette is created first, then labels, then
    // silver. Only silver is given a diffuse colour here.
    SceneMaterials m{AddPalette(scene), scene.CreateMaterial("labels"),
                     scene.CreateMaterial("silver")};
    m.silver->SetDiffuse(0xFFC0C0C0);
    return m;
}

// The whole scene at once, as the benchmark draws it.
inline Rig BuildFullScene(Scene& scene, Galaxies& galaxies) {
    // The rig goes first so its dummy rotation is set before the labels copy it. The fixed objects
    // are created before the galaxy objects.
    Rig rig = AddRig(scene);
    const SceneMaterials m = AddMaterials(scene);
    AddFixedScene(scene, m.silver, m.labels);
    BuildGalaxies(scene, m.palette, m.labels, rig.dummy.RotationAngle(), galaxies);
    return rig;
}

} // namespace tk::synthetic
