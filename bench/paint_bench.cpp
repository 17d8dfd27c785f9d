// Painting on the offscreen platform at 1920 x 1080: a full repaint of the maximised board
// with its wallpaper, 123 lines and 34 labels, against the same picture drawn by one widget;
// the repaint after one left click; full repaints of the results and card windows.
#include <benchmark/benchmark.h>

#include <qdrawutil.h>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/offscreen_main.h"
#include "common/qt/client_area.h"
#include "common/qt/convert.h"
#include "common/qt/images.h"
#include "common/qt/label_binding.h"
#include "common/qt/qt_desktop.h"
#include "vornak/board/form2.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"

namespace {

void require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(what);
}

// A board of 32 names, shown maximised once its first tick has painted the wallpaper.
struct ShownBoard {
    forms::ListBox drawn{nullptr, forms::placedRow(forms::Kind::ListBox, "List3")};
    forms::TextBox competition{nullptr, forms::placedRow(forms::Kind::TextBox, "Text2")};
    qtforms::QtDesktop desktop{"Vornak"};
    std::unique_ptr<vornak::Form2> board;

    ShownBoard() {
        for (int i = 0; i < 32; ++i)
            drawn.addItem("選手" + std::to_string(i + 1));
        competition.setText("春季大会");
        board = std::make_unique<vornak::Form2>(desktop, drawn, competition);
        board->show();
        require(QTest::qWaitForWindowExposed(top()), "the board was not shown");
        require(QTest::qWaitFor([&] { return !board->Timer1.enabled(); }), "no wallpaper");
        QCoreApplication::processEvents();
    }
    ~ShownBoard() {
        board.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget* top() const { return desktop.windowWidget(*board); }
};

// What an expose of the whole window causes: every widget in it paints again.
void repaintLoop(benchmark::State& state, QWidget* top) {
    state.counters["width"] = top->width();
    state.counters["height"] = top->height();
    const QList<QWidget*> children = top->findChildren<QWidget*>();
    for (auto _ : state) {
        top->update();
        for (QWidget* w : children)
            w->update();
        QCoreApplication::processEvents();
    }
}

void BoardFullRepaint(benchmark::State& state) {
    ShownBoard shown;
    repaintLoop(state, shown.top());
}

BENCHMARK(BoardFullRepaint)->Unit(benchmark::kMillisecond);

// The floor: one widget paints the board's picture, the wallpaper composed once beforehand,
// then the lines and the labels as the board's own widgets show them.
class OneWidgetBoard : public QWidget {
  public:
    explicit OneWidgetBoard(const ShownBoard& shown) {
        const auto& board = *shown.board;
        const qtforms::Twips twips = shown.desktop.twipsOf(board);
        QWidget* client = shown.desktop.clientArea(board);
        resize(client->size());
        surface_ = QImage(size(), QImage::Format_RGB32);
        surface_.fill(Qt::white);
        QPainter p(&surface_);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        for (const forms::Window::PaintedPicture& painted : board.surface())
            p.drawImage(twips.rect(painted.x, painted.y, painted.picture->width(),
                                   painted.picture->height()),
                        qtforms::imageNamed(painted.picture->image()));
        for (forms::Control* c : board.controls()) {
            if (const auto* line = dynamic_cast<const forms::Line*>(c))
                lines_.push_back({QLine(twips.x(line->x1()), twips.y(line->y1()),
                                        twips.x(line->x2()), twips.y(line->y2())),
                                  qtforms::qColour(line->colour()), twips.size(line->lineWidth())});
            else if (auto* label = dynamic_cast<qtforms::LabelWidget*>(shown.desktop.widgetFor(*c)))
                labels_.push_back({label->geometry(), label->look(), label->font()});
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, surface_);
        for (const Line& line : lines_) {
            QPen pen(line.colour, line.width);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(line.line);
        }
        const QPalette bevel;
        for (const Label& label : labels_) {
            p.fillRect(label.rect, label.look.back);
            if (label.look.border)
                qDrawWinPanel(&p, label.rect, bevel, true, nullptr);
            p.setFont(label.font);
            p.setPen(label.look.fore);
            p.drawText(label.rect.adjusted(2, 2, -2, -2),
                       static_cast<int>(label.look.align | Qt::AlignTop) | Qt::TextWordWrap,
                       label.look.text);
        }
    }

  private:
    struct Line {
        QLine line;
        QColor colour;
        qreal width;
    };
    struct Label {
        QRect rect;
        qtforms::LabelWidget::Look look;
        QFont font;
    };
    QImage surface_;
    std::vector<Line> lines_;
    std::vector<Label> labels_;
};

// The floor's window: the same menu bar over the one widget, so that the whole window is the
// same picture.
struct FloorWindow {
    QMainWindow window;
    explicit FloorWindow(const ShownBoard& shown) {
        for (QAction* menu : static_cast<QMainWindow*>(shown.top())->menuBar()->actions())
            window.menuBar()->addAction(menu->text());
        auto* picture = new OneWidgetBoard(shown);
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
        window.setCentralWidget(picture);
        window.showMaximized();
        require(QTest::qWaitForWindowExposed(&window), "the floor was not shown");
    }
};

void BoardPictureFromOneWidget(benchmark::State& state) {
    ShownBoard shown;
    FloorWindow floor(shown);
    repaintLoop(state, &floor.window);
}
BENCHMARK(BoardPictureFromOneWidget)->Unit(benchmark::kMillisecond);

// The board's full repaint and the floor's in turns, each timed; the ratio of the sums, so
// that both meet the same state of the shared machine.
void BoardRepaintPaired(benchmark::State& state) {
    ShownBoard shown;
    FloorWindow floor(shown);
    const auto repaintOnce = [](QWidget* top, const QList<QWidget*>& children) {
        const auto start = std::chrono::steady_clock::now();
        top->update();
        for (QWidget* w : children)
            w->update();
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const QList<QWidget*> boardChildren = shown.top()->findChildren<QWidget*>();
    const QList<QWidget*> floorChildren = floor.window.findChildren<QWidget*>();
    double board = 0, one = 0;
    bool boardFirst = true;
    for (auto _ : state) {
        if (boardFirst) {
            board += repaintOnce(shown.top(), boardChildren);
            one += repaintOnce(&floor.window, floorChildren);
        } else {
            one += repaintOnce(&floor.window, floorChildren);
            board += repaintOnce(shown.top(), boardChildren);
        }
        boardFirst = !boardFirst;
    }
    state.counters["board / one widget"] = board / one;
}
BENCHMARK(BoardRepaintPaired)->Unit(benchmark::kMillisecond);

// A left click on slot 0 of a board with round 1 played: the click itself untimed, then the
// repaint it causes; the right click that takes it back, untimed.
void BoardRepaintAfterClick(benchmark::State& state) {
    ShownBoard shown;
    auto& board = *shown.board;
    for (int slot = 0; slot < 32; slot += 2)
        board.AdvanceSlot(slot);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        board.Label1_MouseDown(0, forms::kLeftButton, 0, 0, 0);
        const auto start = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        board.WithdrawSlot(0);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BoardRepaintAfterClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ResultsFullRepaint(benchmark::State& state) {
    qtforms::QtDesktop desktop("Zelbrin");
    {
        zelbrin::Form4 launcher(desktop);
        launcher.show();
        launcher.ShowResults();
        QWidget* top = desktop.windowWidget(launcher.results1);
        require(QTest::qWaitForWindowExposed(top), "the window was not shown");
        QCoreApplication::processEvents();
        repaintLoop(state, top);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(ResultsFullRepaint)->Unit(benchmark::kMillisecond);

void CardFullRepaint(benchmark::State& state) {
    qtforms::QtDesktop desktop("Zelbrin");
    {
        zelbrin::Form4 launcher(desktop);
        zelbrin::Form3 card(desktop, launcher);
        launcher.setCardWindow(card);
        launcher.show();
        launcher.ShowCard();
        QWidget* top = desktop.windowWidget(card);
        require(QTest::qWaitForWindowExposed(top), "the window was not shown");
        QCoreApplication::processEvents();
        repaintLoop(state, top);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(CardFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runOnOffscreenScreen(argc, argv, 1920, 1080);
}
