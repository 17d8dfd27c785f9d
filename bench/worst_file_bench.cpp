// The entry window on real widgets, opened once on each of the worst entrant files: the
// largest the program still reads under its caps, and ones over them. "peak_MB" is the peak
// resident memory of the process from just before the window opened; it is the figure of a
// program that opens on that file only when the case runs alone (--benchmark_filter), since
// the memory of an earlier case stays with the process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/offscreen_main.h"
#include "bench/scratch_dir.h"
#include "common/qt/qt_desktop.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"

namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string bytes;
    bytes.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

constexpr std::size_t kCap = vornak::kEntrantFileCap;
constexpr std::size_t kMost = vornak::kMostEntrantItems;

// Six two-byte characters between quotes: 16 bytes on disk, 18 in memory, more than a string
// holds without a block of its own.
const std::string kSixKanji =
    "\"\x91\x49\x8e\xe8\x91\x49\x8e\xe8\x91\x49\x8e\xe8\"\r\n";  // 選手選手選手

std::string millionNamesOfSixKanji() {
    return repeated(kSixKanji, kMost);
}
std::string millionEmptyNames() {
    return repeated("\"\"\r\n", kMost);
}
std::string oneNameFillingTheCap() {
    return "\"" + std::string(kCap - 4, 'x') + "\"\r\n";
}
// One item a byte: more items than are taken, so it cannot be read.
std::string commasFillingTheCap() {
    return std::string(kCap, ',');
}
// 16,000,000 empty names, 64 MB: over the cap.
std::string emptyNames64MB() {
    return repeated("\"\"\r\n", 16'000'000);
}

// "VmHWM": the peak since resetPeakResident.
double residentMB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return static_cast<double>(std::stoul(line.substr(field.size() + 1))) / 1024;
    return 0;
}

void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// From construction until the window has been shown and painted, and back down.
void EntryWindowOpensOn(benchmark::State& state, std::string (*file)()) {
    InScratchDir scratch;
    {
        const std::string bytes = file();
        std::ofstream(vornak::kEntrantFile, std::ios::binary) << bytes;
        state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
    }
    qtforms::QtDesktop desktop("Vornak");
    resetPeakResident();
    for (auto _ : state) {
        vornak::Form1 form(desktop);
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(desktop.windowWidget(form)->grab());
        state.counters["names"] = form.List1.count();
        form.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["peak_MB"] = residentMB("VmHWM");
}
BENCHMARK_CAPTURE(EntryWindowOpensOn, million_names_of_six_kanji, millionNamesOfSixKanji)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(EntryWindowOpensOn, million_empty_names, millionEmptyNames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(EntryWindowOpensOn, one_name_filling_the_cap, oneNameFillingTheCap)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(EntryWindowOpensOn, commas_filling_the_cap, commasFillingTheCap)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(EntryWindowOpensOn, empty_names_64MB, emptyNames64MB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runOnOffscreenScreen(argc, argv, 1280, 1024);
}
