// The entry window on real widgets, opened from entrant files of different sizes, and the draw
// of many names; against reading the same files alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "bench/scratch_dir.h"
#include "common/qt/qt_desktop.h"
#include "common/record_file.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

namespace {

std::vector<Record> entrants(std::int64_t count) {
    std::vector<Record> records;
    for (std::int64_t i = 0; i < count; ++i)
        records.push_back(Record{"選手" + std::to_string(i)});
    return records;
}

// One name of about ten megabytes.
std::vector<Record> oneHugeName() {
    std::string name;
    while (name.size() < (10u << 20))
        name += "山田太郎 ";
    return {Record{name}};
}

void writeEntrants(const std::vector<Record>& records) {
    if (!writeRecordFile(vornak::kEntrantFile, records))
        throw std::runtime_error("vornak.txt not written");
}

// From construction until the window has been shown and painted, and back down.
void openAndPaint(qtforms::QtDesktop& desktop) {
    vornak::Form1 form(desktop);
    form.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(desktop.windowWidget(form)->grab());
}

void EntryWindowOpens(benchmark::State& state, std::vector<Record> (*file)(std::int64_t)) {
    InScratchDir scratch;
    writeEntrants(file(state.range(0)));
    qtforms::QtDesktop desktop("Vornak");
    for (auto _ : state) {
        openAndPaint(desktop);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK_CAPTURE(EntryWindowOpens, records, entrants)
    ->Arg(32)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void EntryWindowOpensWithAHugeName(benchmark::State& state) {
    InScratchDir scratch;
    writeEntrants(oneHugeName());
    qtforms::QtDesktop desktop("Vornak");
    for (auto _ : state) {
        openAndPaint(desktop);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(EntryWindowOpensWithAHugeName)->Unit(benchmark::kMillisecond);

// What reading the file alone costs.
void ReadEntrantFile(benchmark::State& state) {
    InScratchDir scratch;
    writeEntrants(state.range(0) > 0 ? entrants(state.range(0)) : oneHugeName());
    for (auto _ : state)
        benchmark::DoNotOptimize(vornak::readTextItems(
            vornak::kEntrantFile, vornak::kEntrantFileCap, vornak::kMostEntrantItems));
}
BENCHMARK(ReadEntrantFile)->Arg(100000)->Arg(0)->Unit(benchmark::kMillisecond);

// 抽選 with the window open: reading the file and drawing every name, lists shown.
void DrawOrder(benchmark::State& state) {
    InScratchDir scratch;
    writeEntrants(entrants(state.range(0)));
    qtforms::QtDesktop desktop("Vornak");
    {
        vornak::Form1 form(desktop);
        form.show();
        QCoreApplication::processEvents();
        for (auto _ : state)
            form.DrawOrder();
        state.SetComplexityN(state.range(0));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(DrawOrder)
    ->RangeMultiplier(4)
    ->Range(1 << 9, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
