// The importer after a table is read: 100,000 rows in memory (as a reader leaves them,
// values as text) converted into a set and written. Positions mix decimal degrees and
// sexagesimal text and come in ICRS, so every kept row goes through ERFA's FK5 and FK4
// conversions; the set keeps the 5,800 nearest. The table's own reading is measured with
// the readers.
#include "SetFileOutput.h"
#include "SetFileWriter.h"
#include "TableConversion.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace orvanta::import;

constexpr int Rows = 100'000;

QString Sexagesimal(double value, bool sign) {
    const double a = std::abs(value);
    const int whole = int(a), minutes = int((a - whole) * 60);
    const double seconds = ((a - whole) * 60 - minutes) * 60;
    return QStringLiteral("%1%2 %3 %4")
        .arg(sign ? (value < 0 ? "-" : "+") : "")
        .arg(whole, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 4, 'f', 1, QLatin1Char('0'));
}

Table SyntheticTable() {
    Table table;
    table.Path = QStringLiteral("synthetic.csv");
    table.Columns = {{"Name", {}, {}, {}},    {"RA", {}, {}, {}},    {"DE", {}, {}, {}},
                     {"Dist", "Mpc", {}, {}}, {"MType", {}, {}, {}}, {"Vmag", {}, {}, {}}};
    const char* types[] = {"E", "S0", "Sa", "Sb", "Sc", "Irr", "dSph"};
    table.Rows.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        const double ra = std::fmod(i * 0.0137 * 360, 360.0);
        const double dec = std::fmod(i * 0.0071 * 180, 180.0) - 90;
        const bool sexagesimal = i % 2 == 1;
        table.Rows.push_back(
            {i + 2,
             {QStringLiteral("Galaxy %1").arg(i),
              sexagesimal ? Sexagesimal(ra / 15, false) : QString::number(ra, 'f', 6),
              sexagesimal ? Sexagesimal(dec, true) : QString::number(dec, 'f', 6),
              QString::number(1 + (i * 7919) % 100'000 * 0.01, 'f', 2), types[i % 7],
              QString::number(8 + (i % 120) * 0.1, 'f', 1)}});
    }
    return table;
}

const Table& SharedTable() {
    static const Table table = SyntheticTable();
    return table;
}

void BM_ConvertTable(benchmark::State& state) {
    for (auto _ : state) {
        const ImportedSet set = ConvertTable(SharedTable(), {});
        benchmark::DoNotOptimize(set.Contents.Records.data());
    }
}
BENCHMARK(BM_ConvertTable)->Unit(benchmark::kMillisecond);

// Converted, made into text, read back by the viewer's reader and written in place.
void BM_ConvertAndWrite(benchmark::State& state) {
    QTemporaryDir dir;
    const OutputOptions output{dir.filePath(QStringLiteral("set.txt")), true};
    for (auto _ : state) {
        const ImportedSet set = ConvertTable(SharedTable(), {});
        SaveSetFile(SetFileText(set.Contents), set.Contents, output);
    }
}
BENCHMARK(BM_ConvertAndWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
