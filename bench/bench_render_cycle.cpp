// The Render button from click to the first frame that shows the new set on screen, split
// into the read, the scene build and that frame, for the largest shipped sample and for a
// synthetic set of 5800 galaxies; the same frame grabbed offscreen (as the picture export
// draws it); and the memory after 20 renders in a row.
// Run under an X display (scripts/with-display.sh).
#include "Orvanta.h"
#include "ResidentMemory.h"
#include "SyntheticSet.h"

#include <SceneView.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds until the view has put its next frame on screen.
double WaitForFrame(tk::SceneView& view) {
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(&view, &tk::SceneView::FrameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

void Measure(const QString& folder, const QString& setName) {
    orvanta::TForm1 form(folder);
    form.Form3DCreate();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return;
    form.CBxGalaxySet->setCurrentText(setName);
    std::vector<double> read, build, frame, total, grab;
    auto set = std::make_unique<orvanta::GalaxySet>();
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        orvanta::ReadGalaxySet(folder + setName + ".txt", folder, *set, {});
        read.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        form.BtnRenderClick();
        const double cycle = timer.nsecsElapsed() / 1e6;
        frame.push_back(WaitForFrame(*form.View()));
        build.push_back(cycle - read.back());
        total.push_back(cycle + frame.back());
        timer.restart();
        (void)form.View()->GrabFrame();
        grab.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("%-36s galaxies %5d | read %7.1f ms | build %7.1f ms | first frame %7.1f ms | "
                "click to frame %7.1f ms | grabbed %7.1f ms\n",
                qPrintable(setName), form.Viewer().Built().GalaxyCount, Median(read), Median(build),
                Median(frame), Median(total), Median(grab));

    std::vector<long> rss;
    for (int run = 0; run < 20; ++run) {
        form.BtnRenderClick();
        WaitForFrame(*form.View());
        rss.push_back(orvanta::bench::ResidentKilobytes());
    }
    std::printf("%-36s resident memory after render 1, 10, 20: %ld, %ld, %ld kB\n",
                qPrintable(setName), rss[0], rss[9], rss[19]);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString binFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Measure(binFolder, QStringLiteral("Galaxies with measured distances"));

    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    orvanta::bench::WriteSyntheticSet(folder + "Synthetic 5800.txt");
    QFile list(folder + "Orvanta List.txt");
    if (list.open(QIODevice::WriteOnly))
        list.write("Synthetic 5800\r\n");
    list.close();
    Measure(folder, QStringLiteral("Synthetic 5800"));
    return 0;
}
