// Reading a full set file: the whole read (parse, transforms, fitting) against reading
// the same bytes line by line with no parsing, and the position step on its own.
#include "GalaxyInformation.h"
#include "SyntheticSet.h"
#include "TextLineReader.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

QString WriteFullSet(const QTemporaryDir& dir) {
    const QString path = dir.filePath("full.txt");
    orvanta::bench::WriteSyntheticSet(path);
    return path;
}

// dir is declared before path, so the directory exists when path's initialiser writes the set into
// it.
struct Fixture {
    QTemporaryDir dir;
    QString path = WriteFullSet(dir);
};

// The set is written once, on first use, and shared by every benchmark; the file goes when the
// static QTemporaryDir is destroyed at exit.
Fixture& SharedFixture() {
    static Fixture fixture;
    return fixture;
}

// This is the baseline: the same bytes read line by line. The character total is kept so the loop
// is not optimised away.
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
    // One set is reused, and each iteration reads into the same object.
    auto set = std::make_unique<orvanta::GalaxySet>();
    const orvanta::NumberFormat format;
    for (auto _ : state) {
        orvanta::ReadGalaxySet(path, SharedFixture().dir.path() + '/', *set, format);
        // Reading element 0 assumes the read left at least one galaxy.
        benchmark::DoNotOptimize(set->ScenePositions[0]);
    }
}
BENCHMARK(BM_ReadGalaxySet)->Unit(benchmark::kMillisecond);

void BM_ComputePositions(benchmark::State& state) {
    auto set = std::make_unique<orvanta::GalaxySet>();
    // The set is read once, outside the loop, so the loop times only ComputePositions and FitScene
    // on data already parsed.
    orvanta::ReadGalaxySet(SharedFixture().path, SharedFixture().dir.path() + '/', *set, {});
    const orvanta::NumberFormat format;
    for (auto _ : state) {
        orvanta::ComputePositions(*set);
        orvanta::FitScene(*set, format);
        benchmark::DoNotOptimize(set->ScenePositions[0]);
    }
}
BENCHMARK(BM_ComputePositions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
