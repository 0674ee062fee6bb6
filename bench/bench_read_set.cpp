// Reading a full set file: the whole read (parse, transforms, fitting) against reading
// the same bytes line by line with no parsing, and the position step on its own.
#include "GalaxyInformation.h"
#include "TextLineReader.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QString Value(const char* caption, const QString& value) {
    return QString::fromLatin1(caption).leftJustified(29, QLatin1Char(' ')) + value;
}

// A set of MaxGalaxies galaxies, equatorial input shown supergalactic, as the largest
// shipped sample is.
QString WriteFullSet(const QTemporaryDir& dir) {
    QStringList lines = {"Synthetic set", "for the read benchmark", "", ""};
    const char* header[] = {"Synthetic galaxies",
                            "kpc",
                            "Equatorial",
                            "Supergalactic",
                            "Mly",
                            "Blue",
                            "0",
                            "0",
                            "0",
                            "true",
                            "true",
                            "false",
                            "Default",
                            "Default",
                            "none"};
    for (const char* value : header)
        lines << Value("Header", QString::fromLatin1(value));
    lines << ""
          << ""
          << "No legend";
    for (int i = 0; i < orvanta::MaxGalaxies; ++i) {
        lines << "-----" << Value("Name", QStringLiteral("NGC %1").arg(i))
              << Value("RA", QString::number((i * 7919 % 24000) / 1000.0, 'f', 6))
              << Value("Dec", QString::number((i * 104729 % 180000) / 1000.0 - 90, 'f', 6))
              << Value("Distance", QString::number(500 + i * 37 % 90000))
              << Value("Colour", "Yellow") << Value("Line", "follow") << Value("Label", "follow")
              << "Spiral galaxy"
              << "";
    }
    const QString path = dir.filePath("full.txt");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((lines.join("\r\n") + "\r\n").toUtf8());
    return path;
}

struct Fixture {
    QTemporaryDir dir;
    QString path = WriteFullSet(dir);
};

Fixture& SharedFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_ReadLinesOnly(benchmark::State& state) {
    const QString path = SharedFixture().path;
    for (auto _ : state) {
        orvanta::TextLineReader reader(path, orvanta::MaxLineBytes);
        qsizetype chars = 0;
        while (!reader.AtEnd())
            chars += reader.ReadLine().size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_ReadLinesOnly)->Unit(benchmark::kMillisecond);

void BM_ReadGalaxySet(benchmark::State& state) {
    const QString path = SharedFixture().path;
    auto set = std::make_unique<orvanta::GalaxySet>();
    const orvanta::NumberFormat format;
    for (auto _ : state) {
        set->LegendCount = 0;
        set->GalaxyCount = 0;
        orvanta::ReadGalaxySet(path, SharedFixture().dir.path() + '/', *set, format);
        benchmark::DoNotOptimize(set->ScenePositions[0]);
    }
}
BENCHMARK(BM_ReadGalaxySet)->Unit(benchmark::kMillisecond);

void BM_ComputePositions(benchmark::State& state) {
    auto set = std::make_unique<orvanta::GalaxySet>();
    orvanta::ReadGalaxySet(SharedFixture().path, SharedFixture().dir.path() + '/', *set, {});
    const orvanta::NumberFormat format;
    for (auto _ : state) {
        orvanta::ComputePositions(*set, format);
        benchmark::DoNotOptimize(set->ScenePositions[0]);
    }
}
BENCHMARK(BM_ComputePositions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
