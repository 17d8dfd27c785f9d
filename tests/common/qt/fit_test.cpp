/*
 * Checks how a maximised window scales its layout to the client area, and that one not maximised
 * keeps its design size. The scale is the smaller of client width over 450 and client height over
 * 340, the content's size in pixels with its margins. Places, fonts, check box indicators and line
 * widths follow it, while the model stays in twips. The tests open the form, give it an exact
 * client size with sizeClient where fitting matters, and compare with places that scaled works out
 * apart from the desktop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

#include "common/forms/content_box.h"
#include "tests/common/qt/bound_form.h"

using namespace forms;

namespace {

// FormQ's table reaches x 6600 (Image1) and y 4950 (Shape1); the rows it shows start at 150.
constexpr double kContentWidth = (6600 + 150) / 15.0;
// In pixels the content is 6750 / 15 = 450 wide and 5100 / 15 = 340 high. Moving the rows that
// reach furthest in FormQ's table means changing these too.
constexpr double kContentHeight = (4950 + 150) / 15.0;

class Fit : public Bound {
  protected:
    // Gives the client area this size in pixels.
    void sizeClient(QSize size) {
        // The menu bar takes its height out of the window, so it is added to get the client size
        // asked for. The layout may settle later, hence the wait.
        auto* main = static_cast<QMainWindow*>(top());
        top()->resize(size.width(), size.height() + main->menuBar()->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return client()->size() == size; }, 2000));
    }
    static QRect scaled(double s, int left, int top, int width, int height) {
        // Position and size are each rounded on their own, halves away from zero. At scale 0.5
        // Label1's height of 375 twips makes 12.5 and so 13 pixels.
        auto px = [s](int twips) { return static_cast<int>(std::lround(twips * s / 15.0)); };
        return QRect(px(left), px(top), px(width), px(height));
    }
    QColor pixel(QPoint at) const { return grabClient().pixelColor(at); }
    QRect checkBoxIndicator() const {
        QWidget* box = widget(form->Check1);
        QStyleOptionButton option;
        // Takes over the widget's rectangle and state. The box is also passed to the style, so
        // that a style sheet set on it counts.
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    }
    static int designedIndicator() {
        return QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    }
};

}  // namespace

TEST(ContentBox, ControlsAndLinesWithTheLeftAndTopMarginOnTheFarSides) {
    CountingDesktop desktop("Test");
    FormQ form(desktop, "", {});
    const ContentBox box = contentBox(form);
    // The furthest right edge is 6300 + 300 and the furthest bottom 4050 + 900, each plus 150. The
    // window's own 9000 by 7500 does not count.
    EXPECT_EQ(box.width, 6750);
    EXPECT_EQ(box.height, 5100);
}

TEST_F(Fit, MaximisedWindowScalesItsLayoutToTheClientArea) {
    open({.maximised = true});
    // Larger and smaller than the content, limited by either side.
    for (QSize client : {QSize(900, 680), QSize(900, 400), QSize(300, 600), QSize(225, 170)}) {
        SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height());
        sizeClient(client);
        // 900x680 gives 2, 900x400 is held by its height to about 1.18, 300x600 by its width to
        // about 0.67, and 225x170 gives 0.5.
        const double s = std::min(client.width() / kContentWidth, client.height() / kContentHeight);
        EXPECT_DOUBLE_EQ(desktop->twipsOf(*form).scale, s);
        EXPECT_EQ(widget(form->Label1)->geometry(), scaled(s, 150, 150, 1500, 375));
        EXPECT_EQ(widget(form->List1)->geometry(), scaled(s, 150, 2100, 1500, 1500));
        EXPECT_EQ(widget(form->Text2)->geometry(), scaled(s, 1800, 750, 1575, 1200));
        EXPECT_NEAR(widget(form->Command1)->font().pointSizeF(), 9.0 * s, 1e-9);
        EXPECT_EQ(checkBoxIndicator().width(), std::lround(designedIndicator() * s));
        EXPECT_EQ(checkBoxIndicator().height(), std::lround(designedIndicator() * s));
        // The model keeps its twips, and its size is the window's in those twips.
        EXPECT_EQ(form->Label1.left(), 150);
        EXPECT_EQ(form->width(),
                  static_cast<int>(std::lround(top()->frameGeometry().width() * 15.0 / s)));

        // Line1 runs at y 4500, 5 pixels wide at the design size.
        const QRect line = scaled(s, 600, 4500, 2400, 0);
        // Half the line's width cut to whole pixels: 5 at scale 2, but 1 at scale 0.5, where the
        // check near the edge is skipped. The check outside stays two pixels clear of it.
        const int half = static_cast<int>(5 * s / 2);
        const QPoint mid(line.center().x(), line.top());
        EXPECT_EQ(pixel(mid), QColor(255, 0, 0));
        if (half >= 2) {
            EXPECT_EQ(pixel(mid + QPoint(0, half - 1)), QColor(255, 0, 0));
        }
        EXPECT_NE(pixel(mid + QPoint(0, half + 2)), QColor(255, 0, 0));

        // A press at a scaled pixel reaches the model in twips.
        QTest::mousePress(widget(form->Label1), Qt::LeftButton, {}, QPoint(20, 4));
        QTest::mouseRelease(widget(form->Label1), Qt::LeftButton, {}, QPoint(20, 4));
        ASSERT_FALSE(form->mouseDowns.empty());
        EXPECT_EQ(form->mouseDowns.back(),
                  (std::vector<int>{1, 0, static_cast<int>(std::lround(20 * 15 / s)),
                                    static_cast<int>(std::lround(4 * 15 / s))}));
    }
}

TEST_F(Fit, CtrlZeroSwitchesBetweenFittingAndActualSize) {
    open({.maximised = true});
    sizeClient(QSize(900, 680));
    const QRect fitted = widget(form->Label1)->geometry();
    EXPECT_EQ(fitted, scaled(2.0, 150, 150, 1500, 375));

    QTest::keyClick(top(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(widget(form->Label1)->geometry(), QRect(10, 10, 100, 25));
    EXPECT_EQ(form->width(), top()->frameGeometry().width() * 15);
    // Fitting would give 600 / 450, about 1.33, here. The last expectation uses that scale, as
    // width is the tighter side.
    sizeClient(QSize(600, 500));
    EXPECT_EQ(widget(form->Label1)->geometry(), QRect(10, 10, 100, 25)) << "stays actual";

    // Typing in a text box does not take the shortcut from the window.
    widget(form->Text1)->setFocus();
    QTest::keyClick(widget(form->Text1), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(widget(form->Label1)->geometry(), scaled(600 / kContentWidth, 150, 150, 1500, 375));
}

TEST_F(Fit, WindowsThatAreNotMaximisedKeepTheirDesignSize) {
    open();
    // Large enough for a scale near 2 if this window were fitted.
    top()->resize(900, 700);
    QTest::keyClick(top(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(desktop->twipsOf(*form).scale, 1.0);
    EXPECT_EQ(widget(form->Label1)->geometry(), QRect(10, 10, 100, 25));
}

// The indicator's size is a style sheet; changing it must not bring back an older colour.
TEST_F(Fit, ACheckBoxKeepsItsColoursWhenTheFitChanges) {
    open({.maximised = true});
    sizeClient(QSize(900, 680));
    // The low byte is red, so this is #ff0000 and the fore colour below is #0000ff.
    form->Check1.setBackColour(0x000000FF);
    form->Check1.setForeColour(0x00FF0000);
    // Goes down to scale 1 and back to 2, so the indicator changes size twice after the colours
    // were set.
    for (QSize client : {QSize(450, 340), QSize(900, 680)}) {
        SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height());
        sizeClient(client);
        const QRect box = widget(form->Check1)->geometry();
        EXPECT_EQ(pixel(box.topRight() + QPoint(-2, 2)).name().toStdString(), "#ff0000");
        EXPECT_EQ(widget(form->Check1)->palette().color(QPalette::WindowText).name().toStdString(),
                  "#0000ff");
    }
    QTest::keyClick(top(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(
        pixel(widget(form->Check1)->geometry().topRight() + QPoint(-2, 2)).name().toStdString(),
        "#ff0000")
        << "at the actual size";
}

// The style draws the check box at the indicator's grown size, and a list's rows stay as tall as
// their text whatever the style pads them with.
TEST_F(Fit, TheGrownCheckBoxIsDrawnWholeAndListRowsAreAsTallAsTheirText) {
    open({.maximised = true});
    sizeClient(QSize(900, 680));
    form->Check1.setBackColour(0x000000FF);
    QWidget* box = widget(form->Check1);
    const QRect indicator = checkBoxIndicator();
    // Without real growth the ink check below would pass on a box of the design size.
    ASSERT_GT(indicator.width(), designedIndicator() * 3 / 2);
    const QImage drawn = box->grab().toImage();
    const QColor back = box->palette().color(QPalette::Window);
    // Becomes the rectangle around the pixels that differ from the background. A box drawn at its
    // design size inside the larger area would miss the wanted size by more than the 2 pixels
    // allowed.
    QRect ink;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            if (drawn.pixelColor(x, y) != back)
                ink |= QRect(x, y, 1, 1);
    EXPECT_GE(ink.width(), indicator.width() - 2);
    EXPECT_GE(ink.height(), indicator.height() - 2);

    form->List1.addItems({"一", "二"});
    auto* list = widgetAs<QListView>(form->List1);
    ASSERT_NE(list, nullptr);
    const QRect row = list->visualRect(list->model()->index(1, 0));
    EXPECT_EQ(row.height(), QFontMetrics(list->font()).height());
    // With equal rows and no gap, the second row starts one row height down.
    EXPECT_EQ(row.top(), row.height());
}
