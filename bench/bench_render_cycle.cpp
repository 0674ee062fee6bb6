// The Render button from click to the first frame that shows the new set, split into the
// read, the scene build and the first frame, for the largest shipped sample and for a
// synthetic set of 5800 galaxies; and the memory after 20 renders in a row.
// Run under an X display (scripts/with-display.sh).
#include "Orvanta.h"

#include <SceneView.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

QString Value(const char* caption, const QString& value) {
    return QString::fromLatin1(caption).leftJustified(29, QLatin1Char(' ')) + value;
}

// A set of 5800 galaxies with 10-character labels, all lines and labels shown.
void WriteSyntheticSet(const QString& path) {
    QStringList lines = {"Synthetic set", "", "", ""};
    const char* header[] = {
        "Synthetic 5800", "kpc",  "Equatorial", "Supergalactic", "Mly",     "Blue", "0", "0", "0",
        "true",           "true", "true",       "Default",       "Default", "none"};
    for (const char* value : header)
        lines << Value("Header", QString::fromLatin1(value));
    lines << ""
          << ""
          << "No legend";
    for (int i = 0; i < orvanta::MaxGalaxies; ++i) {
        lines << "-----" << Value("Name", QStringLiteral("NGC %1").arg(i, 6, 10, QLatin1Char('0')))
              << Value("RA", QString::number((i * 7919 % 24000) / 1000.0, 'f', 6))
              << Value("Dec", QString::number((i * 104729 % 180000) / 1000.0 - 90, 'f', 6))
              << Value("Distance", QString::number(500 + i * 37 % 90000))
              << Value("Colour", i % 2 ? "Yellow" : "GreenBlue") << Value("Line", "follow")
              << Value("Label", "follow") << ""
              << "";
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((lines.join("\r\n") + "\r\n").toUtf8());
}

void Measure(const QString& folder, const QString& setName) {
    orvanta::TForm1 form(folder);
    form.Form3DCreate();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return;
    form.CBxGalaxySet->setCurrentText(setName);
    std::vector<double> read, build, frame, total;
    auto set = std::make_unique<orvanta::GalaxySet>();
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        orvanta::ReadGalaxySet(folder + setName + ".txt", folder, *set, {});
        read.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        form.BtnRenderClick();
        const double cycle = timer.nsecsElapsed() / 1e6;
        timer.restart();
        const QImage image = form.View()->GrabFrame();
        frame.push_back(timer.nsecsElapsed() / 1e6);
        build.push_back(cycle - read.back());
        total.push_back(cycle + frame.back());
    }
    std::printf("%-36s galaxies %5d | read %7.1f ms | build %7.1f ms | first frame %7.1f ms | "
                "click to frame %7.1f ms\n",
                qPrintable(setName), form.Viewer().GalaxyCount, Median(read), Median(build),
                Median(frame), Median(total));

    std::vector<long> rss;
    for (int run = 0; run < 20; ++run) {
        form.BtnRenderClick();
        (void)form.View()->GrabFrame();
        rss.push_back(ResidentKilobytes());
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
    WriteSyntheticSet(folder + "Synthetic 5800.txt");
    QFile list(folder + "Orvanta List.txt");
    if (list.open(QIODevice::WriteOnly))
        list.write("Synthetic 5800\r\n");
    list.close();
    Measure(folder, QStringLiteral("Synthetic 5800"));
    return 0;
}
