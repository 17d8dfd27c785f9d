#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "tests/support/kept_ready.h"
#include "tests/support/scripted_qt_desktop.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/temp_dir.h"
#include "vornak/entry/form1.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"

namespace {

// One run of each program on a desktop of its own, and its windows kept ready: the results
// windows and the card, the board.
struct Zelbrin {
    ScriptedQtDesktop desktop{"Zelbrin"};
    zelbrin::Form4 launcher{desktop};
    zelbrin::Form3 card{desktop, launcher};
    Zelbrin() { launcher.setCardWindow(card); }
    void waitKeptReady() {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return allKeptReady({&launcher.results1, &launcher.results2, &card});
        }));
    }
};
struct Vornak {
    ScriptedQtDesktop desktop{"Vornak"};
    vornak::Form1 entry{desktop};
    // Before the first 表作成 the board is not to be had from the entry window.
    void waitKeptReady() {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const std::vector<const forms::Window*> ready = windowsKeptReady();
            return ready.size() == 1 && ready[0]->name() == "Form2";
        }));
    }
};

void press(qtforms::QtDesktop& desktop, forms::Button& button) {
    auto* widget = qobject_cast<QPushButton*>(desktop.widgetFor(button));
    ASSERT_NE(widget, nullptr) << button.name();
    QTest::mouseClick(widget, Qt::LeftButton);
}

void shownAndSized(qtforms::QtDesktop& desktop, const forms::Window& window) {
    QWidget* top = desktop.windowWidget(window);
    ASSERT_NE(top, nullptr) << window.name();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top)) << window.name();
    ASSERT_TRUE(QTest::qWaitFor([&] { return top->isMaximized(); })) << window.name();
}

QImage clientPicture(qtforms::QtDesktop& desktop, const forms::Window& window) {
    return desktop.clientArea(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// How the person opens each window the programs keep ready.
enum class Opened { Results, SecondResults, Card, Board };

struct Case {
    Opened window;
    const char* name;
};

class KeptReady : public InTempDir, public testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        InTempDir::SetUp();
        writeBytes("ropt.txt", "8421376,16777215\r\n");
        std::string names;
        for (const char* name : {"青木", "馬場", "千葉"})
            names += "\"" + cp932::encode(name) + "\"\r\n";
        writeBytes("vornak.txt", names);
    }
    void TearDown() override {
        for (auto& z : zelbrins)
            z.reset();
        for (auto& v : vornaks)
            v.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InTempDir::TearDown();
    }

    // Starts the program the case needs, lets it build what it keeps ready when asked, and
    // opens the case's window as the person does; `built` counts the widgets made meanwhile.
    std::pair<qtforms::QtDesktop*, forms::Window*> open(bool ready, qsizetype& built) {
        const Opened which = GetParam().window;
        qsizetype before = 0;
        const auto opened = [&](qtforms::QtDesktop& desktop, forms::Window* window) {
            built = QApplication::allWidgets().size() - before;
            return std::pair<qtforms::QtDesktop*, forms::Window*>{&desktop, window};
        };
        if (which == Opened::Board) {
            auto& v = vornaks.emplace_back(std::make_unique<Vornak>());
            v->entry.show();
            if (ready)
                v->waitKeptReady();
            before = QApplication::allWidgets().size();
            press(v->desktop, v->entry.Command4);
            return opened(v->desktop, v->entry.board());
        }
        auto& z = zelbrins.emplace_back(std::make_unique<Zelbrin>());
        z->launcher.show();
        if (ready)
            z->waitKeptReady();
        before = QApplication::allWidgets().size();
        if (which == Opened::Card) {
            press(z->desktop, z->launcher.Command1);
            return opened(z->desktop, &z->card);
        }
        press(z->desktop, z->launcher.Command2);
        if (which == Opened::Results)
            return opened(z->desktop, &z->launcher.results1);
        z->desktop.actionFor(z->launcher.results1.mnunext)->trigger();
        return opened(z->desktop, &z->launcher.results2);
    }

    std::vector<std::unique_ptr<Zelbrin>> zelbrins;
    std::vector<std::unique_ptr<Vornak>> vornaks;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace

// The window opens with no widget built, and everything the person meets, the picture
// included, is what the window shows when it is built as it opens.
TEST_P(KeptReady, OpensAsOneBuiltAsItOpens) {
    // Each is read while it is the active window, its caret shown.
    qsizetype builtCold = 0, builtReady = 0;
    auto [coldDesktop, cold] = open(false, builtCold);
    ASSERT_NE(cold, nullptr);
    EXPECT_GT(builtCold, 0);
    shownAndSized(*coldDesktop, *cold);
    const std::string coldWidgets = shownWidgets(*coldDesktop, *cold);
    const QImage coldPicture = clientPicture(*coldDesktop, *cold);
    auto [readyDesktop, ready] = open(true, builtReady);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(builtReady, 0);
    shownAndSized(*readyDesktop, *ready);
    EXPECT_EQ(shownWidgets(*readyDesktop, *ready), coldWidgets);
    EXPECT_EQ(differingPixels(clientPicture(*readyDesktop, *ready), coldPicture), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, KeptReady,
                         testing::Values(Case{Opened::Results, "Results"},
                                         Case{Opened::SecondResults, "SecondResults"},
                                         Case{Opened::Card, "Card"}, Case{Opened::Board, "Board"}),
                         caseName);

class ReadAtTheOpening : public InTempDir {};

// The colours are read from ropt.txt when the window opens, not when it was prepared.
TEST_F(ReadAtTheOpening, TheStoredColours) {
    writeBytes("ropt.txt", "8421376,16777215\r\n");
    Zelbrin z;
    z.launcher.show();
    z.waitKeptReady();
    writeBytes("ropt.txt", "255,65535\r\n");
    press(z.desktop, z.launcher.Command1);
    shownAndSized(z.desktop, z.card);
    EXPECT_EQ(z.card.backColour(), 255u);
    EXPECT_EQ(clientPicture(z.desktop, z.card).pixelColor(2, 2), QColor(255, 0, 0));
}

// The board takes the drawn order and the competition name as they are at 表作成.
TEST_F(ReadAtTheOpening, TheDrawnOrderAndTheCompetitionName) {
    Vornak v;
    v.entry.show();
    v.entry.Text1.setText("青木");
    v.entry.Command1.click();
    v.waitKeptReady();
    v.entry.Text1.setText("馬場");
    v.entry.Command1.click();
    v.entry.Command6.click();
    v.entry.Text2.setText("春の大会");
    press(v.desktop, v.entry.Command4);
    ASSERT_NE(v.entry.board(), nullptr);
    vornak::Form2& board = *v.entry.board();
    ASSERT_EQ(v.entry.List3.count(), 2);
    EXPECT_EQ(board.Label1(0).caption(), *v.entry.List3.item(0));
    EXPECT_EQ(board.Label1(1).caption(), *v.entry.List3.item(1));
    EXPECT_EQ(board.caption(), "春の大会");

    // Made ready again once 戻る has closed it, and read again when it opens.
    v.desktop.actionFor(board.mnureturn)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keptReady(board); }));
    v.entry.Text2.setText("秋の大会");
    v.entry.Command6.click();
    press(v.desktop, v.entry.Command4);
    ASSERT_NE(v.entry.board(), nullptr);
    vornak::Form2& again = *v.entry.board();
    EXPECT_EQ(again.caption(), "秋の大会");
    EXPECT_EQ(again.Label1(0).caption(), *v.entry.List3.item(0));
    EXPECT_EQ(again.Label1(1).caption(), *v.entry.List3.item(1));
}
