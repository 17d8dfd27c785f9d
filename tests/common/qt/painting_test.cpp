/*
 * Opens the bound form and compares single pixels of its client area with the colours, places and
 * stacking order set on the model. A test changes the model, then expectPixels grabs the client
 * area and reads points from it. Those points are in pixels, while the model's positions are in
 * twips, 15 to the pixel here, so 7500 is 500. Model colours hold red in the low byte, so
 * 0x0080FFFF is QColor(255, 255, 128). In the surface tests the order of calls matters:
 * paintPicture adds to the surface and setBackColour erases it. The last two tests also read the
 * real screen and send mouse presses.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <functional>

#include "common/qt/convert.h"
#include "common/qt/label_binding.h"
#include "tests/common/qt/bound_form.h"

using namespace forms;

namespace {

class Painting : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        open();
    }
    // Takes one picture for the whole list, so the points of one call describe the same moment. A
    // wrong point is reported with its place and the remaining ones are still compared.
    void expectPixels(const std::vector<std::pair<QPoint, QColor>>& pixels) {
        const QImage image = grabClient();
        for (const auto& [at, colour] : pixels)
            EXPECT_EQ(image.pixelColor(at), colour) << "at " << at.x() << "," << at.y();
    }
};

const QColor kWhitePixel(255, 255, 255);

}  // namespace

TEST_F(Painting, ControlsShowTheirColoursAtTheirPlaces) {
    // Many points sit in pairs on either side of an edge, so a shift or a wrong size shows. The
    // line covers rows 298 to 302 and 305 is off it; 39 is on its round end and 36 is past it. The
    // picture gives its left half at 422, its right half at 435 and the window at 445.
    expectPixels({
        {{120, 300}, QColor(255, 0, 0)},  // on the line
        {{120, 298}, QColor(255, 0, 0)},  // 5 pixels wide
        {{120, 302}, QColor(255, 0, 0)},
        {{120, 305}, kWhitePixel},
        {{39, 300}, QColor(255, 0, 0)},  // round ends, half the width past each end
        {{36, 300}, kWhitePixel},
        {{204, 300}, kWhitePixel},
        {{234, 184}, QColor(255, 192, 192)},  // button face
        {{14, 32}, QColor(255, 255, 128)},    // label back colour inside its border
        {{10, 10}, QColor(128, 128, 128)},    // sunken border
        {{305, 32}, kWhitePixel},             // a transparent label shows the window
        {{350, 300}, QColor(0, 255, 0)},      // shape fill
        {{422, 182}, kPictureLeft},           // picture at its own size
        {{435, 185}, kPictureRight},
        {{445, 185}, kWhitePixel},
        {{580, 450}, kWhitePixel},  // window back colour
    });
}

TEST_F(Painting, ProgramColourChangesRepaint) {
    form->Line1.setColour(kBlack);
    form->setBackColour(0x00404040);
    form->Command1.setBackColour(0x0080FFFF);
    // Hidden after its colour was set, so the point on the line must show the new window colour,
    // 0x404040, and not black.
    form->Line1.hide();
    expectPixels({
        {{580, 450}, QColor(0x40, 0x40, 0x40)},
        {{234, 184}, QColor(255, 255, 128)},
        {{120, 300}, QColor(0x40, 0x40, 0x40)},
    });
    // The black given before the hiding must still be there when the line comes back.
    form->Line1.show();
    expectPixels({{{120, 300}, QColor(0, 0, 0)}});
}

TEST_F(Painting, CheckBoxesFillWithTheirBackColour) {
    form->Check1.setBackColour(0x00404040);
    expectPixels({{{325, 150}, QColor(0x40, 0x40, 0x40)}, {{232, 141}, QColor(0x40, 0x40, 0x40)}});
    // A colour whose bytes differ, unlike 0x404040, shows a mix-up of red and blue: 0x00808000 has
    // no red, and green and blue at 0x80.
    form->Check1.setBackColour(0x00808000);
    expectPixels({{{325, 150}, QColor(0x00, 0x80, 0x80)}});
}

TEST_F(Painting, SurfaceIsAndedOntoTheBackColourUntilTheBackColourIsSetAgain) {
    // The picture is 20 pixels wide, so from x = 500 its left half covers 502, its right half 515,
    // and 521 lies past it. ANDed with white, the picture keeps its own colours.
    form->paintPicture(form->Image2, 7500, 5250);  // 500, 350 in pixels
    expectPixels(
        {{{502, 352}, kPictureLeft}, {{515, 355}, kPictureRight}, {{521, 355}, kWhitePixel}});

    // Setting the back colour drops what was painted before, so both points turn plain yellow
    // instead of the picture ANDed with yellow.
    form->setBackColour(0x0000FFFF);  // yellow
    expectPixels({{{502, 352}, QColor(255, 255, 0)}, {{515, 355}, QColor(255, 255, 0)}});

    form->paintPicture(form->Image2, 7500, 5250);
    // This one starts at 7650 / 15 = 510. At 512 the right half of the first meets the left half
    // of the second: 0x30 & 0xC0 and 0xF0 & 0x0F are both 0, so the pixel is black. Yellow has no
    // blue, which makes the third part 0 at each point.
    form->paintPicture(form->Image2, 7650, 5250);  // overlaps the right half of the first
    expectPixels({
        {{502, 352}, QColor(0x30, 0xF0, 0x00)},
        {{512, 352}, QColor(0x30 & 0xC0, 0xF0 & 0x0F, 0x00)},
        {{525, 352}, QColor(0xC0, 0x0F, 0x00)},
    });
}

// The surface is kept composed between paints; erasing it must still reach the screen.
TEST_F(Painting, SettingTheSameBackColourStillErasesTheSurface) {
    // The check that follows makes the window paint once, so a composed surface already exists
    // when the back colour is set again.
    form->paintPicture(form->Image2, 7500, 5250);
    expectPixels({{{502, 352}, kPictureLeft}});
    // Erased and painted again elsewhere before the next paint.
    form->setBackColour(form->backColour());
    // Lands 10 pixels further right. At 502 only the erased first picture had been, so white there
    // proves the erasing was not lost, and 512 proves the new picture was drawn after it.
    form->paintPicture(form->Image2, 7650, 5250);
    expectPixels({{{502, 352}, kWhitePixel}, {{512, 352}, kPictureLeft}});
    // Erased with nothing painted afterwards, so the erasing alone has to cause the repaint.
    form->setBackColour(form->backColour());
    expectPixels({{{512, 352}, kWhitePixel}});
}

TEST_F(Painting, CentredTextBoxesCentreTheirText) {
    for (TextBox* box : {&form->Text1, &form->Text2}) {
        SCOPED_TRACE(box->name());
        box->setText("WWWW");
        QWidget* w = desktop->widgetFor(*box);
        const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Ink is judged against the box's own back colour: a pixel more than 100 darker in
        // lightness counts as text, which leaves out faint smoothing at the edges of the letters.
        const QColor back = qtforms::qColour(box->backColour());
        // These start values cross over, so a box without any ink ends with last below first and
        // stops at the assertion before a middle is worked out. The scan skips 4 pixels at each
        // side to miss the border, and stays above row 18 to read only the top of a taller box.
        int first = image.width(), last = -1;
        for (int y = 4; y < std::min(image.height(), 22) - 4; ++y)
            for (int x = 4; x < image.width() - 4; ++x)
                if (image.pixelColor(x, y).lightness() < back.lightness() - 100) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_GE(last, first);
        // The middle of the ink may lie up to 4 pixels from the middle of the box, since the
        // letters' own side spacing is not part of the ink.
        EXPECT_NEAR((first + last) / 2.0, image.width() / 2.0, 4.0);
    }
}

TEST_F(Painting, LinesLieOverTheSurface) {
    form->paintPicture(form->Image2, 1500, 4425);  // under the line at 100..120, 295..305
    // Both points lie on the picture. Row 300 is inside the line's five rows, so red wins; row 296
    // is above them, so the picture shows.
    expectPixels({{{105, 300}, QColor(255, 0, 0)}, {{105, 296}, kPictureLeft}});
}

TEST_F(Painting, AMissingPictureDrawsNothing) {
    // A second window on the same desktop, whose picture file does not exist. The two points read
    // below are where other tests find the picture: the image control's own place and the place of
    // the painted copy.
    FormQ other(*desktop, programPath(dir_ / "missing.png"), {});
    other.show();
    other.paintPicture(other.Image2, 7500, 5250);
    const QImage image =
        desktop->clientArea(other)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixelColor(422, 182), kWhitePixel);
    EXPECT_EQ(image.pixelColor(502, 352), kWhitePixel);
}

// The client area draws the labels: what the screen holds of it after a change must be what a
// fresh picture of the window shows.
TEST_F(Painting, TheScreenFollowsEveryChangeOfALabel) {
    // Reads the pixels the system shows, after pending paints have run. The offset is needed
    // because grabWindow counts from the window's corner, not the client area's. The conversion
    // matters because QImage's equality compares the format too.
    const auto onScreen = [this] {
        QCoreApplication::processEvents();
        const QPoint at = client()->mapTo(top(), QPoint());
        return top()
            ->screen()
            ->grabWindow(top()->winId(), at.x(), at.y(), client()->width(), client()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // As the window's Tab order makes a label that takes the focus.
    widget(form->Label1)->setFocusPolicy(Qt::StrongFocus);
    // The changes pile up on one form, so their order counts: the label is hidden before it is
    // shown, and it has the focus when its mode is set and when the focus leaves. Each has to
    // alter the picture left by the one before.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"caption", [&] { form->Label1.setCaption("変更後"); }},
        {"back colour", [&] { form->Label1.setBackColour(0x00FF8000); }},
        {"text colour", [&] { form->Label3.setForeColour(kBlack); }},
        {"grown to its caption", [&] { form->Label2.setCaption("第十回記念大会"); }},
        {"moved", [&] { form->Label1.setLeft(6000); }},
        {"font",
         [&] {
             form->Label1.setFont({"ＭＳ Ｐゴシック", 14.25, true, false, 128});
         }},
        {"hidden", [&] { form->Label1.hide(); }},
        {"shown", [&] { form->Label1.show(); }},
        {"focused", [&] { widget(form->Label1)->setFocus(Qt::OtherFocusReason); }},
        {"in a mode", [&] { widgetAs<qtforms::LabelWidget>(form->Label1)->setMarkMode(true); }},
        {"focus gone", [&] { widget(form->Text1)->setFocus(Qt::OtherFocusReason); }},
    };
    // Screen and fresh picture must agree before the first change, or a later difference could not
    // be blamed on that change.
    ASSERT_EQ(onScreen(), grabClient());
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const QImage before = onScreen();
        change();
        const QImage after = onScreen();
        // Without this a change that altered nothing would pass, as two unchanged pictures are
        // equal as well.
        EXPECT_NE(after, before);
        EXPECT_EQ(after, grabClient());
    }
}

// A press goes to the control painted on top where it lands: of two labels the later one, and
// a control of another kind over any label. A hidden label neither paints nor takes the press.
TEST_F(Painting, TheControlPaintedOnTopTakesThePress) {
    // Captions of the controls read below are emptied where text could cover a sampled point. In
    // pixels Label1 is 100 by 50 at (400, 360), Label2 13 by 23 at (490, 400) and the button 40 by
    // 20 at (410, 365), so Label2 overlaps Label1 in a 10 by 10 corner.
    form->Label1.setCaption("");
    form->Label1.setBackColour(0x000000FF);
    form->Label1.move(6000, 5400, 1500, 750);
    form->Label2.setBackColour(0x00FF0000);
    form->Label2.move(7350, 6000, 195, 345);
    form->Command1.setCaption("");
    form->Command1.setBackColour(0x0000FF00);
    form->Command1.move(6150, 5475, 600, 300);
    form->Label2.MouseDown = [this](int, int, int, int) { ++form->events["Label2.MouseDown"]; };
    const QRect one = placeOf(form->Label1), two = placeOf(form->Label2);
    const QRect button = placeOf(form->Command1);
    // The cases need these overlaps: a part of Label2 on Label1, a part of it outside, and the
    // button wholly on Label1.
    ASSERT_TRUE(one.intersects(two) && !one.contains(two) && one.contains(button))
        << two.x() << "," << two.y() << " " << two.width() << "x" << two.height();
    // Five pixels keep the points off the borders. The overlap is sampled at (495, 405), and
    // Label2 alone at (497, 417), below Label1's last row, 409.
    const QPoint inset(5, 5);
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0);
    const struct {
        const char* where;
        QPoint at;
        QColor painted;
        const char* event;
        bool hideLabel2;
    } cases[] = {
        {"Label1 alone", one.topLeft() + inset, red, "Label1.MouseDown", false},
        {"Label2 over Label1", (one & two).topLeft() + inset, blue, "Label2.MouseDown", false},
        {"Label2 alone", two.bottomRight() - inset, blue, "Label2.MouseDown", false},
        {"the button over Label1", button.center(), green, "Command1.Click", false},
        {"Label1 where Label2 is hidden", (one & two).topLeft() + inset, red, "Label1.MouseDown",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Set in each case, not only in the last, so that no case depends on what the one before
        // it left.
        form->Label2.setVisible(!c.hideLabel2);
        const QImage shown = grabClient();
        EXPECT_EQ(shown.pixelColor(c.at), c.painted);
        form->events.clear();
        // The widget that Qt gives a press at that point.
        QWidget* receiver = client()->childAt(c.at);
        ASSERT_NE(receiver, nullptr);
        // mouseClick takes a place in the receiver's own coordinates, hence the mapping from the
        // client area.
        QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(client(), c.at));
        // Exactly one control may hear the press. Looking up a name that never came gives 0, and
        // the std::string makes the comparison one of text, not of pointers.
        for (const char* event : {"Label1.MouseDown", "Label2.MouseDown", "Command1.Click"})
            EXPECT_EQ(form->events[event], event == std::string(c.event) ? 1 : 0) << event;
    }
}
