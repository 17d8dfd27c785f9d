// The cost of typing with the recovery store beside the window: a burst of 1,000 characters
// typed into a results box through the binding, then the store's one write of the sheet,
// against the same burst with no store. On a noisy machine the paired run says more: each
// iteration types one burst into a program with the store and one into a program without,
// in turns, and reports the ratio of the two sums.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/offscreen_main.h"
#include "bench/scratch_dir.h"
#include "common/qt/qt_desktop.h"
#include "common/recovery/store.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/recovery/recovery.h"
#include "zelbrin/results/form4.h"

namespace {

constexpr int kBurst = 1000;
using Clock = std::chrono::steady_clock;

// The Qt desktop, whose later work waits until the benchmark lets the second pass.
class BenchDesktop : public qtforms::QtDesktop {
  public:
    BenchDesktop() : QtDesktop("Zelbrin") {}
    void beep() override {}
    void callLater(int, std::function<void()> work) override { later.push_back(std::move(work)); }
    void runLater() {
        while (!later.empty()) {
            std::function<void()> work = std::move(later.front());
            later.pop_front();
            work();
        }
    }
    std::deque<std::function<void()>> later;
};

// The results windows of one program, with or without the store, the box typed into empty.
class Program {
  public:
    Program(BenchDesktop& desktop, bool withStore) : desktop_(desktop) {
        launcher_.setCardWindow(card_);
        if (withStore) {
            store_ = std::make_unique<recovery::Store>(desktop, "zelbrin");
            store_->watch = [this](recovery::Store::Event event, const std::string&,
                                   const std::string&) {
                writes += event == recovery::Store::Event::Written;
            };
            recovery_ = std::make_unique<zelbrin::Recovery>(*store_, launcher_, card_);
        }
        launcher_.show();
        launcher_.ShowResults();
        widget_ = desktop.widgetFor(box());
        if (!widget_ || !QTest::qWaitForWindowExposed(desktop.windowWidget(launcher_.results1)))
            widget_ = nullptr;
    }
    bool ready() const { return widget_ != nullptr; }
    forms::TextBox& box() { return launcher_.results1.comment(0); }

    // The burst and what follows it a second later; the time it took.
    double typeBurst(const QString& burst) {
        box().setText("");
        desktop_.runLater();
        QCoreApplication::processEvents();
        writes = 0;
        const auto start = Clock::now();
        QTest::keyClicks(widget_, burst);
        const auto typed = Clock::now();
        desktop_.runLater();
        const auto end = Clock::now();
        afterBurst += std::chrono::duration<double, std::milli>(end - typed).count();
        return std::chrono::duration<double>(end - start).count();
    }

    int writes = 0;
    double afterBurst = 0;  // milliseconds, over all bursts

  private:
    BenchDesktop& desktop_;
    zelbrin::Form4 launcher_{desktop_};
    zelbrin::Form3 card_{desktop_, launcher_};
    std::unique_ptr<recovery::Store> store_;
    std::unique_ptr<zelbrin::Recovery> recovery_;
    QWidget* widget_ = nullptr;
};

// The store's folder in a scratch folder of its own.
struct ScratchState {
    InScratchDir scratch;
    std::filesystem::path home = std::filesystem::current_path() / "state-home";
    ScratchState() { ::setenv("XDG_STATE_HOME", home.c_str(), 1); }
};

void TypingBurst(benchmark::State& state, bool withStore) {
    ScratchState folders;
    BenchDesktop desktop;
    Program program(desktop, withStore);
    if (!program.ready()) {
        state.SkipWithError("no results window");
        return;
    }
    const QString burst(kBurst, QChar('a'));
    for (auto _ : state) {
        state.SetIterationTime(program.typeBurst(burst));
        if (program.box().text().size() != static_cast<std::size_t>(kBurst))
            state.SkipWithError("the burst did not reach the box");
    }
    state.counters["writes per burst"] = program.writes;
    state.counters["ms after the burst"] =
        benchmark::Counter(program.afterBurst, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(TypingBurst, without_store, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypingBurst, with_store, true)->UseManualTime()->Unit(benchmark::kMillisecond);

void TypingBurstPaired(benchmark::State& state) {
    ScratchState folders;
    BenchDesktop desktop;
    Program with(desktop, true), without(desktop, false);
    if (!with.ready() || !without.ready()) {
        state.SkipWithError("no results window");
        return;
    }
    const QString burst(kBurst, QChar('a'));
    double withTime = 0, withoutTime = 0;
    bool withFirst = true;
    for (auto _ : state) {
        if (withFirst) {
            withTime += with.typeBurst(burst);
            withoutTime += without.typeBurst(burst);
        } else {
            withoutTime += without.typeBurst(burst);
            withTime += with.typeBurst(burst);
        }
        withFirst = !withFirst;
    }
    state.counters["with / without"] = withTime / withoutTime;
    state.counters["writes per burst"] = with.writes;
}
BENCHMARK(TypingBurstPaired)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runOnOffscreenScreen(argc, argv, 1280, 1024);
}
