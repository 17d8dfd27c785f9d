// Loading a results file whose bout 1 winner (a multi-line box) or comment (a one-line box)
// holds a short text, 256 KiB or 1 MiB, through the real results window: the pick in the file
// list, the boxes filled, and the window painted. The short text is the floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/offscreen_main.h"
#include "bench/scratch_dir.h"
#include "common/qt/qt_desktop.h"
#include "common/record_file.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_file_format.h"

namespace {

void require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(what);
}

enum Box { kWinner, kComment };

// One letter repeated: no place to break a line, the hardest text to wrap.
void writeResults(const std::string& name, Box box, std::size_t length) {
    zelbrin::ResultsSheet sheet{"11月24日", "ABC", "冬の陣", "区民館", "1,250", {}};
    for (auto& row : sheet.rows)
        row = {"第1試合", "山田太郎", "体固め", "鈴木三郎", "熱戦", false, false};
    std::string& text = box == kWinner ? sheet.rows[0].winner : sheet.rows[0].comment;
    text.assign(length, 'x');
    require(writeRecordFile(name, {zelbrin::resultsRecord(sheet, 0x00808000, 0x00FFFFFF)}),
            "the results file was not written");
}

void LoadResultsFile(benchmark::State& state) {
    const auto box = static_cast<Box>(state.range(0));
    const auto length = static_cast<std::size_t>(state.range(1));
    InScratchDir scratch;
    writeResults("#a.txt", box, length);
    qtforms::QtDesktop desktop("Zelbrin");
    {
        zelbrin::Form4 launcher(desktop);
        launcher.show();
        launcher.ShowResults();
        zelbrin::Form1& form = launcher.results1;
        QWidget* top = desktop.windowWidget(form);
        require(QTest::qWaitForWindowExposed(top), "the window was not shown");
        QCoreApplication::processEvents();
        for (auto _ : state) {
            form.mnuload.click();
            form.File1.clickName(0);
            top->repaint();
            QCoreApplication::processEvents();
            state.PauseTiming();
            form.mnunew.click();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(LoadResultsFile)
    ->ArgNames({"box", "length"})
    ->ArgsProduct({{kWinner, kComment}, {16, 256 << 10, 1 << 20}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runOnOffscreenScreen(argc, argv, 1280, 1024);
}
