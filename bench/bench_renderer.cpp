// bench_renderer - times the toolkit's renderer on a synthetic full scene.
//
// Under an X server (scripts/with-display.sh), in a 1306 x 855 window whose top 90 pixels are
// a panel strip: 5800 galaxies (sphere, drop line, 10-character label) and 5800 legend rows
// (screen sphere and text). Reports the time to build the scene model, the first frame, the
// median frame while the rig turns (every label turned with it, as the viewer does) for the
// full and for an empty scene with its CPU time and page faults, and the peak resident
// memory. A frame's time runs from the change to the frame on screen; the view draws as soon
// as the event loop is free, so the empty frame is the view's own overhead with no update
// timer in it. With --declutter (--label-images), also the full scene turning with the view's
// label declutter (small labels as one quad of their image) on; each a row of its own. The
// full scene is also turned, in the same rounds, with glyphs that the solids hide drawn all
// the same, which is what leaving them out saves; --no-cull draws them in every row.
//
//   bench_renderer [--frames N] [--png FILE] [--surface window|widget|both] [--declutter]
//                 [--label-images] [--no-cull]
#include "Scene.h"
#include "SceneView.h"
#include "SyntheticScene.h"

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
using namespace tk::synthetic;

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The process's CPU time (every thread: llvmpipe rasterises on its own threads) and minor
// page faults so far. On a shared machine the CPU time of a frame varies far less than its
// wall time.
struct Usage {
    double CpuMs = 0;
    double Faults = 0;
};

Usage UsageNow() {
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {ms(u.ru_utime) + ms(u.ru_stime), double(u.ru_minflt)};
}

struct FrameCost {
    double WallMs = 0, CpuMs = 0, Faults = 0;
};

// From a change (which schedules a frame) to the frame being on screen.
FrameCost TimeFrame(SceneView& view, const std::function<void()>& change) {
    QEventLoop loop;
    QObject::connect(&view, &SceneView::FrameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    const Usage before = UsageNow();
    QElapsedTimer timer;
    timer.start();
    change();
    loop.exec();
    const double wall = double(timer.nsecsElapsed()) / 1e6;
    const Usage after = UsageNow();
    return {wall, after.CpuMs - before.CpuMs, after.Faults - before.Faults};
}

// Turns the rig one degree per frame; the labels turn with it.
std::vector<FrameCost> TurnFrames(SceneView& view, Rig& rig, const std::vector<Object>& labels,
                                  int frames) {
    std::vector<FrameCost> costs;
    for (int f = 0; f < frames; ++f) {
        costs.push_back(TimeFrame(view, [&] {
            rig.dummy.SetRotationAngleY(float(f + 1));
            const Point3F angles = rig.dummy.RotationAngle();
            for (const Object& label : labels)
                const_cast<Object&>(label).SetRotationAngle(angles);
        }));
    }
    return costs;
}

struct FrameFigures {
    double First = 0, Full = 0, Still = 0, Empty = 0, Decluttered = 0, LabelImages = 0;
    double Uncut = 0; // the full frame with hidden glyphs drawn all the same
    double FullCpu = 0, EmptyCpu = 0, FullFaults = 0;
    int Count = 0;
    QString Renderer;
};

// One window with the panel strip and the view; the two scenes take turns in it, so both
// see the same machine load.
FrameFigures MeasureFrames(SceneView::Surface surface, Scene& full, Rig& fullRig,
                           const std::vector<Object>& labels, Scene& empty, Rig& emptyRig,
                           int frames, const QString& png, bool declutter, bool labelImages,
                           bool cull) {
    QWidget window;
    window.resize(1306, 855);
    QWidget strip(&window); // stands for the panel
    strip.setGeometry(0, 0, 1306, 90);
    SceneView view(&window, surface);
    view.setGeometry(0, 90, 1306, 765);
    view.SetWindowOffset(90);
    view.SetScene(&full);
    view.SetCullCovered(cull);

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

    std::vector<FrameCost> fullCosts, uncutCosts, emptyCosts;
    const std::vector<Object> noLabels;
    for (int part = 0; part < 4; ++part) {
        view.SetScene(&full);
        TimeFrame(view, [&] { view.Redraw(); });
        for (const FrameCost& c : TurnFrames(view, fullRig, labels, frames / 4))
            fullCosts.push_back(c);
        if (cull) {
            view.SetCullCovered(false);
            TimeFrame(view, [&] { view.Redraw(); });
            for (const FrameCost& c : TurnFrames(view, fullRig, labels, frames / 4))
                uncutCosts.push_back(c);
            view.SetCullCovered(true);
        }
        view.SetScene(&empty);
        TimeFrame(view, [&] { view.Redraw(); });
        for (const FrameCost& c : TurnFrames(view, emptyRig, noLabels, frames / 4))
            emptyCosts.push_back(c);
    }
    view.SetScene(&full);
    std::vector<double> still;
    for (int i = 0; i < 5; ++i)
        still.push_back(TimeFrame(view, [&] { view.Redraw(); }).WallMs);
    if (!png.isEmpty())
        view.GrabFrame().save(png);
    auto median = [](const std::vector<FrameCost>& costs, double FrameCost::*field) {
        std::vector<double> v;
        for (const FrameCost& c : costs)
            v.push_back(c.*field);
        return Median(v);
    };
    f.Full = median(fullCosts, &FrameCost::WallMs);
    f.FullCpu = median(fullCosts, &FrameCost::CpuMs);
    f.FullFaults = median(fullCosts, &FrameCost::Faults);
    if (cull)
        f.Uncut = median(uncutCosts, &FrameCost::WallMs);
    f.Empty = median(emptyCosts, &FrameCost::WallMs);
    f.EmptyCpu = median(emptyCosts, &FrameCost::CpuMs);
    if (labelImages) {
        view.SetLabelImages(true);
        TimeFrame(view, [&] { view.Redraw(); });
        f.LabelImages = median(TurnFrames(view, fullRig, labels, frames / 2), &FrameCost::WallMs);
        view.SetLabelImages(false);
    }
    if (declutter) {
        view.SetDeclutterTexts(true);
        TimeFrame(view, [&] { view.Redraw(); });
        f.Decluttered = median(TurnFrames(view, fullRig, labels, frames / 2), &FrameCost::WallMs);
        view.SetDeclutterTexts(false);
    }
    f.Still = Median(still);
    f.Count = int(fullCosts.size());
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
    bool declutter = false, labelImages = false, cull = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--label-images") {
            labelImages = true;
            continue;
        }
        if (option == "--declutter") {
            declutter = true;
            continue;
        }
        if (option == "--no-cull") { // hidden glyphs drawn all the same, in every row
            cull = false;
            continue;
        }
        if (i + 1 >= argc)
            break;
        const QByteArray value(argv[++i]);
        if (option == "--frames")
            // Each of the four parts turns the rig from 1 degree on: with one frame a part, the
            // later parts would leave the rig where it was and no frame would come.
            frames = std::max(8, value.toInt());
        else if (option == "--png")
            png = QString::fromLocal8Bit(value);
        else if (option == "--surface" && value != "both")
            surfaces = {value == "widget" ? SceneView::Surface::Widget
                                          : SceneView::Surface::Window};
    }

    Scene full;
    Rig fullRig = AddRig(full);
    const SceneMaterials materials = AddMaterials(full);
    AddFixedScene(full, materials.silver, materials.labels);

    // Scene model: 17,400 galaxy objects plus 11,600 legend objects, built and freed a few
    // times as Render does; the median build counts.
    std::vector<double> builds;
    Galaxies galaxies;
    for (int round = 0; round < 5; ++round) {
        if (round > 0)
            FreeGalaxies(full, galaxies);
        QElapsedTimer timer;
        timer.start();
        BuildGalaxies(full, materials.palette, materials.labels, fullRig.dummy.RotationAngle(),
                      galaxies);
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
                          declutter, labelImages, cull);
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
        std::printf("| %s: CPU time of that frame, all threads | %.1f ms |\n", name, f.FullCpu);
        std::printf("| %s: page faults in that frame | %.0f |\n", name, f.FullFaults);
        std::printf("| %s: frame, full scene, nothing changed | %.1f ms |\n", name, f.Still);
        if (cull)
            std::printf("| %s: frame, full scene turning, hidden glyphs drawn all the same | "
                        "%.1f ms (median of %d) |\n",
                        name, f.Uncut, f.Count);
        if (labelImages)
            std::printf("| %s: frame, full scene turning, label images on | %.1f ms (median of "
                        "%d) |\n",
                        name, f.LabelImages, std::max(1, frames / 2));
        if (declutter)
            std::printf("| %s: frame, full scene turning, declutter on | %.1f ms (median of %d) |\n",
                        name, f.Decluttered, std::max(1, frames / 2));
        std::printf(
            "| %s: frame, empty scene, rig turning (no update timer) | %.1f ms (median of %d) |\n",
            name, f.Empty, f.Count);
        std::printf("| %s: CPU time of that frame, all threads | %.1f ms |\n", name, f.EmptyCpu);
        std::printf("| %s: full / empty | %.2f |\n", name, f.Full / std::max(f.Empty, 1e-3));
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("| Peak RSS | %.0f MB |\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
