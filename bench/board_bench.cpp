// The board's slot clicks on the models alone, through the binding, and as the same widget
// changes made directly on Qt widgets; a whole competition; opening the board from 32 names.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/offscreen_main.h"
#include "common/qt/client_area.h"
#include "common/qt/qt_desktop.h"
#include "tests/support/answering_desktop.h"
#include "vornak/board/form2.h"

namespace {

struct Entrants {
    forms::ListBox drawn{nullptr, forms::placedRow(forms::Kind::ListBox, "List3")};
    forms::TextBox competition{nullptr, forms::placedRow(forms::Kind::TextBox, "Text2")};
    Entrants() {
        for (int i = 0; i < 32; ++i)
            drawn.addItem("選手" + std::to_string(i + 1));
        competition.setText("春季大会");
    }
};

// Slot 0 has won three rounds and every other slot pair has a round-1 winner, so that a click
// on slot 0 marks or takes back its round-4 side: four lines change.
void markBoard(vornak::Form2& board) {
    for (int slot = 2; slot < 32; slot += 2)
        board.AdvanceSlot(slot);
    for (int round = 1; round <= 3; ++round)
        board.AdvanceSlot(0);
}

template <class Step>
double timed(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One click timed, the other undoing it untimed, with the event loop run between.
template <class Timed, class Undo>
void clickLoop(benchmark::State& state, bool events, Timed timedStep, Undo undo) {
    for (auto _ : state) {
        state.SetIterationTime(timed(timedStep));
        undo();
        if (events)
            QCoreApplication::processEvents();
    }
}

std::unique_ptr<forms::Desktop> desktopFor(bool bound) {
    if (bound)
        return std::make_unique<qtforms::QtDesktop>("Vornak");
    return std::make_unique<AnsweringDesktop>();
}

// `run` on a shown, marked board, bound to Qt widgets or on the models alone.
template <class Run>
void onMarkedBoard(bool bound, Run run) {
    Entrants entrants;
    const std::unique_ptr<forms::Desktop> desktop = desktopFor(bound);
    {
        vornak::Form2 board(*desktop, entrants.drawn, entrants.competition);
        board.show();
        QCoreApplication::processEvents();
        markBoard(board);
        run(board);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Slot 0 clicked on a marked board: the advance or the withdrawal timed, the other untimed.
void SlotClick(benchmark::State& state, bool bound, bool advance) {
    onMarkedBoard(bound, [&](vornak::Form2& board) {
        const auto forward = [&] { board.AdvanceSlot(0); };
        const auto back = [&] { board.WithdrawSlot(0); };
        if (advance) {
            clickLoop(state, bound, forward, back);
        } else {
            forward();
            clickLoop(state, bound, back, forward);
        }
    });
}

void AdvanceSlot(benchmark::State& state, bool bound) {
    SlotClick(state, bound, true);
}
BENCHMARK_CAPTURE(AdvanceSlot, models, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AdvanceSlot, binding, true)->UseManualTime()->Unit(benchmark::kMicrosecond);

void WithdrawSlot(benchmark::State& state, bool bound) {
    SlotClick(state, bound, false);
}
BENCHMARK_CAPTURE(WithdrawSlot, models, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WithdrawSlot, binding, true)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What a left press on slot 0 runs, the slots described again included; the right press that
// takes it back untimed.
void SlotPress(benchmark::State& state, bool bound) {
    onMarkedBoard(bound, [&](vornak::Form2& board) {
        board.DescribeSlots();
        clickLoop(
            state, bound, [&] { board.Label1_MouseDown(0, forms::kLeftButton, 0, 0, 0); },
            [&] { board.Label1_MouseDown(0, forms::kRightButton, 0, 0, 0); });
    });
}
BENCHMARK_CAPTURE(SlotPress, models, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SlotPress, binding, true)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor: a widget holding four line colours, each change marking the line's pixels dirty,
// as a click on slot 0 changes them.
class LinesWidget : public QWidget {
  public:
    std::array<QColor, 4> colours;
    std::array<QRect, 4> bounds{QRect(286, 137, 66, 10), QRect(339, 137, 10, 136),
                                QRect(286, 401, 66, 10), QRect(339, 270, 10, 136)};
    void set(std::size_t i, QColor c) {
        if (colours[i] == c)
            return;
        colours[i] = c;
        update(bounds[i]);
    }
};

void DirectWidgetChanges(benchmark::State& state, bool advance) {
    // The board's widget tree: a maximised window with a menu bar, the lines' widget as its
    // client area and 34 labels on it.
    QMainWindow top;
    for (const char* menu : {"ファイル", "背景", "メンバー変更", "タイトル変更", "戻る"})
        top.menuBar()->addAction(QString::fromUtf8(menu));
    auto* lines = new LinesWidget;
    top.setCentralWidget(lines);
    for (int i = 0; i < 34; ++i)
        (new QLabel(QString::number(i), lines))
            ->setGeometry(16 + (i % 2) * 660, 16 + i * 16, 100, 24);
    top.showMaximized();
    QCoreApplication::processEvents();
    LinesWidget& widget = *lines;
    const auto paint = [&](QColor own, QColor other) {
        widget.set(0, own);
        widget.set(1, own);
        widget.set(2, other);
        widget.set(3, other);
    };
    const auto marking = [&] { paint(Qt::red, Qt::black); };
    const auto clearing = [&] { paint(Qt::black, Qt::black); };
    if (advance)
        clickLoop(state, true, marking, clearing);
    else
        clickLoop(state, true, clearing, marking);
}
BENCHMARK_CAPTURE(DirectWidgetChanges, advance, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DirectWidgetChanges, withdraw, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// From a new board to a champion: the 31 winning clicks, always the top slot of each match.
void WholeCompetition(benchmark::State& state, bool bound) {
    Entrants entrants;
    const std::unique_ptr<forms::Desktop> desktop = desktopFor(bound);
    for (auto _ : state) {
        vornak::Form2 board(*desktop, entrants.drawn, entrants.competition);
        board.show();
        for (int step = 2; step <= 32; step *= 2)
            for (int slot = 0; slot < 32; slot += step)
                board.Label1_MouseDown(slot, forms::kLeftButton, 0, 0, 0);
        benchmark::DoNotOptimize(board.Label1(32).caption());
        if (bound)
            QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK_CAPTURE(WholeCompetition, models, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeCompetition, binding, true)->Unit(benchmark::kMillisecond);

// OpenBoard alone, on a board made once; and a whole board made and opened.
void OpenBoard(benchmark::State& state) {
    Entrants entrants;
    AnsweringDesktop desktop;
    vornak::Form2 board(desktop, entrants.drawn, entrants.competition);
    for (auto _ : state) {
        board.OpenBoard();
        benchmark::DoNotOptimize(board.caption());
    }
}
BENCHMARK(OpenBoard)->Unit(benchmark::kMicrosecond);

void MakeAndOpenBoard(benchmark::State& state) {
    Entrants entrants;
    AnsweringDesktop desktop;
    for (auto _ : state) {
        vornak::Form2 board(desktop, entrants.drawn, entrants.competition);
        board.load();
        benchmark::DoNotOptimize(board.caption());
    }
}
BENCHMARK(MakeAndOpenBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runOnOffscreenScreen(argc, argv, 1280, 1024);
}
