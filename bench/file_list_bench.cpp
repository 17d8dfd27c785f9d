// 読込 and 表作成 on real widgets with 100 to 40,000 files in the working directory, a tenth of
// them bracket files; against one scan of the directory and 表作成 with no files.
#include <benchmark/benchmark.h>
#include <dirent.h>

#include <QCoreApplication>
#include <chrono>
#include <fstream>
#include <string>

#include "bench/offscreen_main.h"
#include "bench/scratch_dir.h"
#include "common/qt/qt_desktop.h"
#include "vornak/board/form2.h"
#include "vornak/entry/form1.h"

namespace {

void makeFiles(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string name = i % 10 == 0 ? "%大会" + std::to_string(i) + ".txt"
                                             : "other" + std::to_string(i) + ".txt";
        std::ofstream(name) << "x";
    }
}

void growth(benchmark::internal::Benchmark* b) {
    for (int n : {100, 1000, 10000, 40000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}

// The floor: every name of the directory read once.
void scanDirectory() {
    DIR* dir = opendir(".");
    std::size_t names = 0;
    while (dirent* entry = readdir(dir))
        names += entry->d_name[0] != '\0';
    closedir(dir);
    benchmark::DoNotOptimize(names);
}

void DirectoryScan(benchmark::State& state) {
    InScratchDir scratch;
    makeFiles(state.range(0));
    for (auto _ : state)
        scanDirectory();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DirectoryScan)->Apply(growth);

double elapsed(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 読込 until the list shows every name, and hidden again untimed.
double loadOnce(vornak::Form2& board) {
    const auto start = std::chrono::steady_clock::now();
    board.mnuload.click();
    QCoreApplication::processEvents();
    const double took = elapsed(start);
    board.HideBoardPanels();
    QCoreApplication::processEvents();
    return took;
}

// `run` on a board opened from the entry window in a folder of `files` files.
template <class Run>
void onOpenBoard(std::int64_t files, Run run) {
    InScratchDir scratch;
    makeFiles(files);
    qtforms::QtDesktop desktop("Vornak");
    {
        vornak::Form1 entry(desktop);
        entry.show();
        entry.MakeTable();
        QCoreApplication::processEvents();
        run(*entry.board());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 読込 on an open board until the list shows every name; hiding it again is untimed.
void LoadList(benchmark::State& state) {
    onOpenBoard(state.range(0), [&](vornak::Form2& board) {
        for (auto _ : state)
            state.SetIterationTime(loadOnce(board));
        state.counters["names"] = static_cast<double>(board.File1.names().size());
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadList)->Apply(growth)->UseManualTime();

// 読込 and the directory scan in turns, each timed; the ratio of the sums, so that both meet
// the same state of the shared machine.
void LoadListPaired(benchmark::State& state) {
    onOpenBoard(state.range(0), [&](vornak::Form2& board) {
        const auto scanOnce = [] {
            const auto start = std::chrono::steady_clock::now();
            scanDirectory();
            return elapsed(start);
        };
        double load = 0, scan = 0;
        bool loadFirst = true;
        for (auto _ : state) {
            if (loadFirst) {
                load += loadOnce(board);
                scan += scanOnce();
            } else {
                scan += scanOnce();
                load += loadOnce(board);
            }
            loadFirst = !loadFirst;
        }
        state.counters["load / scan"] = load / scan;
    });
}
BENCHMARK(LoadListPaired)->Arg(10000)->Unit(benchmark::kMillisecond);

// 表作成 until the new board has been shown, the one before it closed first.
void MakeTable(benchmark::State& state) {
    InScratchDir scratch;
    makeFiles(state.range(0));
    qtforms::QtDesktop desktop("Vornak");
    {
        vornak::Form1 entry(desktop);
        entry.show();
        QCoreApplication::processEvents();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            entry.Command4.click();
            QCoreApplication::processEvents();
            state.SetIterationTime(elapsed(start));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.SetComplexityN(state.range(0));
}
// With no files on its own: a growth fit has no size 0.
BENCHMARK(MakeTable)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MakeTable)->Apply(growth)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return runOnOffscreenScreen(argc, argv, 1280, 1024);
}
