// Reading a CSV table of 100,000 galaxies into the table model, against reading the same
// bytes from the file alone: what the importer spends before any conversion.
#include "Table.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Names, positions to seven decimals, distances and types, as catalogues have them; one
// name in ten is quoted and holds a comma.
QByteArray Rows(int count) {
    QByteArray text = "Name,RAJ2000,DEJ2000,Dist,MType\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "PGC " + QByteArray::number(i + 1);
        text += i % 10 == 0 ? "\"" + name + ", in a group\"" : name;
        text += ',' + QByteArray::number(std::fmod(i * 0.0036037, 360.0), 'f', 7);
        text += ',' + QByteArray::number(std::fmod(i * 0.0017931, 180.0) - 90.0, 'f', 7);
        text += ',' + QByteArray::number(1.0 + (i % 997) * 0.25, 'f', 2);
        text += i % 3 == 0 ? ",SB(s)c\r\n" : ",E2\r\n";
    }
    return text;
}

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath("galaxies.csv");
    Fixture() {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(Rows(100'000));
    }
};

Fixture& SharedFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_ReadBytesOnly(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(SharedFixture().path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the table");
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond);

void BM_ReadCsvTable(benchmark::State& state) {
    for (auto _ : state) {
        const orvanta::import::Table table = orvanta::import::ReadTable(SharedFixture().path);
        benchmark::DoNotOptimize(table.Rows.size());
    }
}
BENCHMARK(BM_ReadCsvTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
