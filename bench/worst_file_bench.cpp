// The entry window on real widgets, opened once on each of the worst entrant files: the
// largest the program still reads under its caps, and ones over them; and the results
// windows and the board loading the worst results and bracket files under their caps. "peak_MB" is
// the peak resident memory of the process from just before the window opened; it is the figure of a
// program that opens on that file only when the case runs alone (--benchmark_filter), since
// the memory of an earlier case stays with the process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/offscreen_main.h"
#include "bench/scratch_dir.h"
#include "common/qt/qt_desktop.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"
#include "vornak/entry/entrant_files.h"
#include "vornak/entry/form1.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_file_format.h"
#include "zelbrin/results/results_sheet.h"
#include "zelbrin/shared/sheet_files.h"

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

// A results file that fills its cap: one letter repeated, which has no place to break a line.
// `items` of its texts share the room, the others are empty.
std::string resultsFillingTheCap(int items) {
    zelbrin::ResultsSheet sheet{};
    std::vector<std::string*> texts{&sheet.date, &sheet.organisation, &sheet.competition,
                                    &sheet.venue, &sheet.audience};
    for (zelbrin::BoutRow& row : sheet.rows)
        for (std::string* text : {&row.match, &row.winner, &row.result, &row.loser, &row.comment})
            texts.push_back(text);
    // The winner of bout 1 (multi-line) first, then the rest in file order.
    std::swap(texts[0], texts[6]);
    const std::size_t room = kCap - 1024;
    for (int i = 0; i < items; ++i)
        texts[static_cast<std::size_t>(i)]->assign(room / static_cast<std::size_t>(items), 'x');
    return formatRecord(zelbrin::resultsRecord(sheet, 0x00808000, 0x00FFFFFF));
}

// From the pick in the file list until the windows are painted.
void ResultsWindowLoads(benchmark::State& state) {
    InScratchDir scratch;
    {
        const std::string record = resultsFillingTheCap(static_cast<int>(state.range(0)));
        std::ofstream("#a.txt", std::ios::binary) << record;
        state.counters["file_MB"] = static_cast<double>(record.size()) / 1e6;
        if (record.size() > zelbrin::kSheetFileCap)
            state.SkipWithError("the file is over the cap");
    }
    qtforms::QtDesktop desktop("Zelbrin");
    zelbrin::Form4 launcher(desktop);
    launcher.show();
    launcher.ShowResults();
    zelbrin::Form1& form = launcher.results1;
    QWidget* top = desktop.windowWidget(form);
    if (!QTest::qWaitForWindowExposed(top))
        state.SkipWithError("the window was not shown");
    QCoreApplication::processEvents();
    resetPeakResident();
    for (auto _ : state) {
        form.mnuload.click();
        form.File1.clickName(0);
        top->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["peak_MB"] = residentMB("VmHWM");
}
// A bracket file whose `items` captions and title share the cap.
std::string bracketFillingTheCap(int items) {
    vornak::BracketContents contents;
    contents.title = "";
    const std::size_t room = vornak::kBracketFileCap - 1024;
    for (int i = 0; i < items; ++i) {
        std::string& text = i < vornak::bracket::kChampionSlot + 1
                                ? contents.captions[static_cast<std::size_t>(i)]
                                : *contents.title;
        text.assign(room / static_cast<std::size_t>(items), 'x');
    }
    return formatRecord(vornak::bracketRecord(contents));
}

// From the pick in the board's file list until the board is painted.
void BoardLoads(benchmark::State& state) {
    InScratchDir scratch;
    {
        const std::string record = bracketFillingTheCap(static_cast<int>(state.range(0)));
        std::ofstream("%a.txt", std::ios::binary) << record;
        state.counters["file_MB"] = static_cast<double>(record.size()) / 1e6;
        if (record.size() > vornak::kBracketFileCap)
            state.SkipWithError("the file is over the cap");
    }
    qtforms::QtDesktop desktop("Vornak");
    forms::ListBox drawn{nullptr, forms::placedRow(forms::Kind::ListBox, "List3")};
    forms::TextBox competition{nullptr, forms::placedRow(forms::Kind::TextBox, "Text2")};
    vornak::Form2 board(desktop, drawn, competition);
    board.show();
    QWidget* top = desktop.windowWidget(board);
    if (!QTest::qWaitForWindowExposed(top))
        state.SkipWithError("the window was not shown");
    QCoreApplication::processEvents();
    resetPeakResident();
    for (auto _ : state) {
        board.mnuload.click();
        board.File1.clickName(0);
        top->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["peak_MB"] = residentMB("VmHWM");
}
// One caption filling the cap, and every caption and the title sharing it.
BENCHMARK(BoardLoads)
    ->ArgName("items")
    ->Arg(1)
    ->Arg(34)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One winner filling the cap, and every text item sharing it.
BENCHMARK(ResultsWindowLoads)
    ->ArgName("items")
    ->Arg(1)
    ->Arg(65)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runOnOffscreenScreen(argc, argv, 1280, 1024);
}
