// bench_renderer - times the toolkit's renderer on a synthetic full scene.
//
// Under an X server (scripts/with-display.sh), in a 1306 x 855 window whose top 90 pixels are
// a panel strip: 5800 galaxies (sphere, drop line, 10-character label) and 5800 legend rows
// (screen sphere and text). Reports the time to build the scene model, the first frame, the
// median frame while the rig turns (every label turned with it, as the viewer does) for the
// full and for an empty scene, and the peak resident memory. With --declutter, also the
// full scene turning with the view's label declutter on.
//
//   bench_renderer [--frames N] [--png FILE] [--surface window|widget|both] [--declutter]
#include "Scene.h"
#include "SceneView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace tk;

namespace {

constexpr int kGalaxies = 5800;
constexpr int kLegendRows = 5800;

struct Rig {
    Object dummy;
    Object camera;
};

Rig AddRig(Scene& scene) {
    Rig rig{scene.Create(ObjectKind::Dummy, "Dummy1"), {}};
    rig.camera = scene.Create(ObjectKind::Camera, "Camera1", rig.dummy.Id());
    rig.dummy.SetPosition(Point3F(0, 0, 15));
    rig.dummy.SetRotationAngle(Point3F(270, 0, 0));
    rig.camera.SetPosition(Point3F(0, 0, -70));
    rig.camera.SetTarget(rig.dummy.Id());
    scene.SetActiveCamera(rig.camera.Id());
    return rig;
}

std::vector<Material*> AddPalette(Scene& scene) {
    const quint32 colours[] = {0xFF8B0000, 0xFFFF4500, 0xFFFF8C00, 0xFFB8860B, 0xFFFFD700,
                               0xFF9ACD32, 0xFF008000, 0xFF008080, 0xFF1E90FF, 0xFF8A2BE2,
                               0xFF4B0082, 0xFF8B4513, 0xFFB0E0E6, 0xFFFF69B4, 0xFFE9967A,
                               0xFF708090, 0xFF696969, 0xFF00008B};
    std::vector<Material*> palette;
    for (quint32 c : colours) {
        Material* m = scene.CreateMaterial(QStringLiteral("Colour%1").arg(palette.size()));
        m->SetDiffuse(c);
        m->SetAmbient(c);
        m->SetSpecular(c);
        palette.push_back(m);
    }
    return palette;
}

void AddFixedScene(Scene& scene, Material* silver, Material* labels) {
    for (const char* name : {"Grid3D1", "Grid3D2"}) {
        Object grid = scene.Create(ObjectKind::Grid3D, name);
        grid.SetSize(50, 50, 0.001f);
        grid.SetFrequency(5);
    }
    auto bar = [&](Point3F at, Point3F size) {
        Object c = scene.Create(ObjectKind::Cylinder);
        c.SetPosition(at);
        c.SetSize(size.X, size.Y, size.Z);
        c.SetMaterialSource(silver);
    };
    bar(Point3F(0, 0, 0), Point3F(50, 0.1, 0.1));
    bar(Point3F(-27.5, 0, 0), Point3F(0.1, 50, 0.1));
    bar(Point3F(-27.5, 25, 0), Point3F(3, 0.1, 0.1));
    bar(Point3F(-27.5, -25, 0), Point3F(3, 0.1, 0.1));
    Object cone = scene.Create(ObjectKind::Cone, "Cone1");
    cone.SetPosition(Point3F(25, 0, 0));
    cone.SetRotationAngle(Point3F(0, 0, 90));
    cone.SetMaterialSource(silver);
    for (int side : {1, -1}) {
        Object t = scene.Create(ObjectKind::Text3D);
        t.SetPosition(Point3F(30 * side, 0, 0));
        t.SetWrapMode(WrapMode::Fit);
        t.SetWordWrap(false);
        t.SetText(side > 0 ? "to Vernal Equinox" : "50 Mpc");
        t.SetWidth(float(t.Text().size()) / 2);
        t.SetMaterialSource(labels);
    }
}

struct Galaxies {
    std::vector<Object> spheres, lines, labels, legendSpheres, legendTexts;
};

// What the viewer's build does per galaxy and legend row, one object at a time.
void BuildGalaxies(Scene& scene, const std::vector<Material*>& palette, Material* labels,
                   Point3F angles, Galaxies& g) {
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < kGalaxies; ++i) {
        const double x = next() * 40 - 20, y = next() * 40 - 20, z = next() * 25;
        Material* m = palette[size_t(i) % palette.size()];
        Object s = scene.Create(ObjectKind::Sphere, QStringLiteral("GalaxySpheres[%1]").arg(i));
        s.SetPosition(Point3F(x, y, z));
        s.SetMaterialSource(m);
        s.SetSize(1, 1, 1);
        Object l = scene.Create(ObjectKind::Cylinder, QStringLiteral("DropLines[%1]").arg(i));
        l.SetPosition(Point3F(x, y, z / 2));
        l.SetSize(0.1f, 0.1f, float(z));
        l.SetMaterialSource(m);
        Object t = scene.Create(ObjectKind::Text3D, QStringLiteral("GalaxyLabels[%1]").arg(i));
        t.SetMaterialSource(labels);
        t.SetText(QStringLiteral("NGC %1").arg(i, 6, 10, QLatin1Char('0')));
        t.SetWidth(float(t.Text().size() / 2.2));
        t.SetHeight(1);
        t.SetWordWrap(false);
        t.SetScale(1.0f);
        t.SetPosition(Point3F(x, y, z + 0.5 + 0.5));
        t.SetRotationAngle(angles);
        g.spheres.push_back(s);
        g.lines.push_back(l);
        g.labels.push_back(t);
    }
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
        t.SetPosition(Point3F(t.Width() / 2 + 52, 27 * k + 117, 0));
        t.SetMaterialSource(labels);
        t.SetMaterialSource(labels);
        g.legendSpheres.push_back(s);
        g.legendTexts.push_back(t);
    }
}

void FreeGalaxies(Scene& scene, Galaxies& g) {
    for (size_t i = 0; i < g.spheres.size(); ++i) {
        scene.Release(g.spheres[i]);
        scene.Release(g.lines[i]);
        scene.Release(g.labels[i]);
    }
    for (size_t i = 0; i < g.legendSpheres.size(); ++i) {
        scene.Release(g.legendSpheres[i]);
        scene.Release(g.legendTexts[i]);
    }
    g = Galaxies();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Milliseconds from a change (which schedules a frame) to the frame being on screen.
double TimeFrame(SceneView& view, const std::function<void()>& change) {
    QEventLoop loop;
    QObject::connect(&view, &SceneView::FrameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    change();
    loop.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Turns the rig one degree per frame; the labels turn with it.
std::vector<double> TurnFrames(SceneView& view, Rig& rig, const std::vector<Object>& labels,
                               int frames) {
    std::vector<double> times;
    for (int f = 0; f < frames; ++f) {
        times.push_back(TimeFrame(view, [&] {
            rig.dummy.SetRotationAngleY(float(f + 1));
            const Point3F angles = rig.dummy.RotationAngle();
            for (const Object& label : labels)
                const_cast<Object&>(label).SetRotationAngle(angles);
        }));
    }
    return times;
}

struct FrameFigures {
    double First = 0, Full = 0, Still = 0, Empty = 0, Decluttered = 0;
    int Count = 0;
    QString Renderer;
};

// One window with the panel strip and the view; the two scenes take turns in it, so both
// see the same machine load.
FrameFigures MeasureFrames(SceneView::Surface surface, Scene& full, Rig& fullRig,
                           const std::vector<Object>& labels, Scene& empty, Rig& emptyRig,
                           int frames, const QString& png, bool declutter) {
    QWidget window;
    window.resize(1306, 855);
    QWidget strip(&window); // stands for the panel
    strip.setGeometry(0, 0, 1306, 90);
    SceneView view(&window, surface);
    view.setGeometry(0, 90, 1306, 765);
    view.SetWindowOffset(90);
    view.SetScene(&full);

    FrameFigures f;
    QElapsedTimer first;
    first.start();
    {
        QEventLoop loop;
        QObject::connect(&view, &SceneView::FrameSwapped, &loop, &QEventLoop::quit);
        window.show();
        loop.exec();
    }
    f.First = double(first.nsecsElapsed()) / 1e6;

    std::vector<double> fullTimes, emptyTimes;
    const std::vector<Object> noLabels;
    for (int part = 0; part < 4; ++part) {
        view.SetScene(&full);
        TimeFrame(view, [&] { view.Redraw(); });
        for (double t : TurnFrames(view, fullRig, labels, frames / 4))
            fullTimes.push_back(t);
        view.SetScene(&empty);
        TimeFrame(view, [&] { view.Redraw(); });
        for (double t : TurnFrames(view, emptyRig, noLabels, frames / 4))
            emptyTimes.push_back(t);
    }
    view.SetScene(&full);
    std::vector<double> still;
    for (int i = 0; i < 5; ++i)
        still.push_back(TimeFrame(view, [&] { view.Redraw(); }));
    if (!png.isEmpty())
        view.GrabFrame().save(png);
    if (declutter) {
        view.SetDeclutterTexts(true);
        TimeFrame(view, [&] { view.Redraw(); });
        f.Decluttered = Median(TurnFrames(view, fullRig, labels, frames / 2));
        view.SetDeclutterTexts(false);
    }
    f.Full = Median(fullTimes);
    f.Empty = Median(emptyTimes);
    f.Still = Median(still);
    f.Count = int(fullTimes.size());
    f.Renderer = view.RendererName();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int frames = 60;
    QString png;
    std::vector<SceneView::Surface> surfaces = {SceneView::Surface::Window,
                                                SceneView::Surface::Widget};
    bool declutter = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--declutter") {
            declutter = true;
            continue;
        }
        if (i + 1 >= argc)
            break;
        const QByteArray value(argv[++i]);
        if (option == "--frames")
            frames = std::max(4, value.toInt());
        else if (option == "--png")
            png = QString::fromLocal8Bit(value);
        else if (option == "--surface" && value != "both")
            surfaces = {value == "widget" ? SceneView::Surface::Widget
                                          : SceneView::Surface::Window};
    }

    Scene full;
    Rig fullRig = AddRig(full);
    const std::vector<Material*> palette = AddPalette(full);
    Material* labels = full.CreateMaterial("labels");
    Material* silver = full.CreateMaterial("silver");
    silver->SetDiffuse(0xFFC0C0C0);
    AddFixedScene(full, silver, labels);

    // Scene model: 17,400 galaxy objects plus 11,600 legend objects, built and freed a few
    // times as Render does; the median build counts.
    std::vector<double> builds;
    Galaxies galaxies;
    for (int round = 0; round < 5; ++round) {
        if (round > 0)
            FreeGalaxies(full, galaxies);
        QElapsedTimer timer;
        timer.start();
        BuildGalaxies(full, palette, labels, fullRig.dummy.RotationAngle(), galaxies);
        builds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    QElapsedTimer galaxyTimer;
    {
        Scene scratch;
        const std::vector<Material*> p = AddPalette(scratch);
        std::vector<Object> keep;
        galaxyTimer.start();
        for (int i = 0; i < kGalaxies; ++i)
            for (ObjectKind kind : {ObjectKind::Sphere, ObjectKind::Cylinder, ObjectKind::Text3D})
                keep.push_back(scratch.Create(kind));
    }
    const double bareCreate = double(galaxyTimer.nsecsElapsed()) / 1e6;

    Scene empty;
    Rig emptyRig = AddRig(empty);

    std::printf("| Measure | Result |\n|---|---|\n");
    std::printf("| Build 5800 galaxies + 5800 legend rows (29,000 objects, named, all properties) "
                "| %.1f ms (median of 5) |\n",
                Median(builds));
    std::printf("| Create 17,400 bare objects | %.2f ms |\n", bareCreate);
    for (SceneView::Surface surface : surfaces) {
        const FrameFigures f =
            MeasureFrames(surface, full, fullRig, galaxies.labels, empty, emptyRig, frames, png,
                          declutter);
        const char* name = surface == SceneView::Surface::Window ? "GL window" : "GL widget";
        if (surface == surfaces.front())
            std::printf("| Renderer | %s, window 1306 x 855, view 1306 x 765 under a 90 px "
                        "strip |\n",
                        qPrintable(f.Renderer));
        std::printf("| %s: first frame (context, shaders, glyph atlas, uploads) | %.0f ms |\n",
                    name, f.First);
        std::printf("| %s: frame, full scene, rig and 5800 labels turning | %.1f ms (median "
                    "of %d) |\n",
                    name, f.Full, f.Count);
        std::printf("| %s: frame, full scene, nothing changed | %.1f ms |\n", name, f.Still);
        if (declutter)
            std::printf("| %s: frame, full scene turning, declutter on | %.1f ms (median of %d) |\n",
                        name, f.Decluttered, std::max(1, frames / 2));
        std::printf("| %s: frame, empty scene, rig turning | %.1f ms (median of %d) |\n", name,
                    f.Empty, f.Count);
        std::printf("| %s: full / empty | %.2f |\n", name, f.Full / std::max(f.Empty, 1e-3));
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("| Peak RSS | %.0f MB |\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
