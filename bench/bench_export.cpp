// Writing a movie's frames: 100 frames of the largest shipped sample turning, at the view's
// size in the normal window (1306 x 765), as `orvanta --frames` writes them: the manual
// clock moved on a frame's time, the view drawn offscreen, the PNG written through a
// temporary file. Prints frames written a second, where the time goes, and the resident
// memory along the run (it must stay flat). Run under an X display (scripts/with-display.sh).
#include "Orvanta.h"
#include "ResidentMemory.h"
#include "ViewExport.h"
#include "WindowScriptTarget.h"

#include <Animator.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QSize size(1306, 765);
    constexpr int Frames = 100;

    orvanta::TForm1 form(folder);
    form.Animator()->SetClock(tk::AnimationClock::Manual);
    form.Form3DCreate({}, QStringLiteral("Galaxies with measured distances"));
    orvanta::WindowScriptTarget target(form);
    orvanta::RunViewScript(
        orvanta::ParseViewScript(std::vector{orvanta::ScriptSource::Do("click BnStartAnimation")}),
        target);

    QTemporaryDir out;
    double grabMs = 0, writeMs = 0;
    std::vector<long> rss;
    QElapsedTimer total, part;
    total.start();
    orvanta::FrameRun run;
    run.Folder = out.path();
    run.Count = Frames;
    run.Step = 1.0 / 25;
    run.Advance = [&](double seconds) { form.Animator()->Advance(seconds); };
    run.Grab = [&] {
        part.start();
        QImage frame = form.GrabView(size);
        grabMs += part.nsecsElapsed() / 1e6;
        part.start(); // the rest of this frame's time is the PNG written
        return frame;
    };
    run.Progress = [&](int, int) {
        writeMs += part.nsecsElapsed() / 1e6;
        rss.push_back(orvanta::bench::ResidentKilobytes());
    };
    orvanta::WriteFrames(run);
    const double seconds = total.nsecsElapsed() / 1e9;

    std::printf("| Measure | Result |\n|---|---|\n");
    std::printf("| frames (%d galaxies turning, %d x %d) | %d in %.1f s: %.1f frames a second |\n",
                form.Viewer().Built().GalaxyCount, size.width(), size.height(), Frames, seconds,
                Frames / seconds);
    std::printf("| a frame: drawing it / writing its PNG | %.0f ms / %.0f ms |\n", grabMs / Frames,
                writeMs / Frames);
    std::printf("| resident memory after frame 1, 25, 50, 75, 100 | %ld, %ld, %ld, %ld, %ld kB |\n",
                rss[0], rss[24], rss[49], rss[74], rss[99]);
    return 0;
}
