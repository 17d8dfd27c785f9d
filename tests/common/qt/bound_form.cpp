/*
 * Builds a test window from a table of control rows, counts its events and holds the fixture that
 * shows it on a desktop. The FormQ constructor looks up its rows in kLayout by name and changes a
 * copy where the options or the picture file matter. Bound::SetUp writes the picture and makes the
 * desktop, open builds and shows the form, and TearDown takes them down in reverse. Tests that use
 * the form call open first, and arm atNextBox before the call that opens a modal box.
 */
#include "tests/common/qt/bound_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <array>
#include <vector>

#include "tests/support/layout_row.h"

using namespace forms;

namespace {

// The spec starts from placedRow and more then changes it in place, so a setting made there wins.
// Positions and sizes are in twips.
ControlSpec make(Kind kind, const char* name, int left, int top, int width, int height,
                 auto&& more) {
    ControlSpec s = placedRow(kind, name, left, top, width, height);
    more(s);
    return s;
}
auto nothing = [](ControlSpec&) {};
// Stands above kLayout because objects in one file are initialised from top to bottom, and the
// rows copy it while the table is built.
const Font kGothic{"ＭＳ Ｐゴシック", 9.0, true, false, 128};

// Twips are multiples of 15, so that they fall on whole pixels at 96 dpi.
const std::vector<ControlSpec> kLayout = {
    make(Kind::Window, "FormQ", 1500, 1500, 9000, 7500,
         [](ControlSpec& s) {
             s.caption = "Q";
             s.back = kWhite;
         }),
    make(Kind::Label, "Label1", 150, 150, 1500, 375,
         [](ControlSpec& s) {
             s.caption = "design";
             // Red is in the low byte: 0x0080FFFF is red FF, green FF and blue 80, a light yellow.
             s.back = 0x0080FFFF;
             s.fore = kBlack;
             s.border = true;
             s.align = Align::Centre;
         }),
    make(Kind::Label, "Label2", 3000, 150, 195, 345,
         [](ControlSpec& s) {
             s.font = kGothic;
             s.font.size = 14.25;
             s.border = true;
             s.align = Align::Centre;
             s.autoSize = true;
         }),
    make(Kind::Label, "Label3", 4500, 150, 1500, 375,
         [](ControlSpec& s) {
             s.caption = "透明";
             s.back = kRed;
             s.fore = kWhite;
             // With back set to red as well, a label that painted its own background would show
             // it.
             s.transparent = true;
         }),
    make(Kind::TextBox, "Text1", 150, 750, 1575, 375,
         [](ControlSpec& s) {
             s.back = 0x00C0FFFF;
             s.align = Align::Centre;
         }),
    make(Kind::TextBox, "Text2", 1800, 750, 1575, 1200,
         [](ControlSpec& s) {
             s.multiLine = true;
             s.align = Align::Centre;
         }),
    make(Kind::ListBox, "List1", 150, 2100, 1500, 1500,
         [](ControlSpec& s) { s.back = 0x00C0E0FF; }),
    make(Kind::FileList, "File1", 1800, 2100, 1500, 1500, nothing),
    make(Kind::CheckBox, "Check1", 3450, 2100, 1500, 375,
         [](ControlSpec& s) { s.caption = "check"; }),
    make(Kind::Button, "Command1", 3450, 2700, 855, 375,
         [](ControlSpec& s) {
             s.caption = "登録";
             s.back = 0x00C0C0FF;
             s.font = kGothic;
         }),
    make(Kind::Line, "Line1", 0, 0, 0, 0,
         [](ControlSpec& s) {
             s.fore = kRed;
             // A line is placed by its end points, so its box is all zeros. At 15 twips to the
             // pixel it runs from x 40 to x 200 at y 300.
             s.x1 = 600;
             s.y1 = 4500;
             s.x2 = 3000;
             s.y2 = 4500;
             s.lineWidth = 5;
         }),
    make(Kind::Shape, "Shape1", 4500, 4050, 1500, 900,
         [](ControlSpec& s) {
             s.back = 0x0000FF00;
             s.fore = kBlack;
         }),
    make(Kind::Picture, "Image1", 6300, 2700, 300, 150, nothing),
    make(Kind::Picture, "Image2", 6300, 3300, 300, 150, [](ControlSpec& s) { s.visible = false; }),
    make(Kind::MenuItem, "mnufile", 0, 0, 0, 0, [](ControlSpec& s) { s.caption = "ファイル"; }),
    make(Kind::MenuItem, "mnuopen", 0, 0, 0, 0,
         [](ControlSpec& s) {
             s.caption = "開く";
             s.parent = "mnufile";
         }),
    make(Kind::MenuItem, "mnugrid", 0, 0, 0, 0,
         [](ControlSpec& s) {
             s.caption = "格子";
             s.parent = "mnufile";
         }),
    make(Kind::MenuItem, "mnureturn", 0, 0, 0, 0, [](ControlSpec& s) { s.caption = "戻る"; }),
    make(Kind::Timer, "Timer1", 0, 0, 0, 0, [](ControlSpec& s) { s.interval = 1; }),
};

// Changes a copy of the named row, so kLayout stays the same for the next form.
ControlSpec with(const char* name, auto&& change) {
    ControlSpec s = specOf(kLayout, name);
    change(s);
    return s;
}

}  // namespace

FormQ::FormQ(Desktop& desktop, const std::string& pictureFile, Options options)
    : Window(desktop, with("FormQ", [&](ControlSpec& s) { s.maximised = options.maximised; })),
      Label1(this, specOf(kLayout, "Label1")),
      Label2(this, specOf(kLayout, "Label2")),
      Label3(this, specOf(kLayout, "Label3")),
      Text1(this, specOf(kLayout, "Text1")),
      Text2(this, specOf(kLayout, "Text2")),
      List1(this, specOf(kLayout, "List1")),
      File1(this, specOf(kLayout, "File1")),
      Check1(this, specOf(kLayout, "Check1")),
      Command1(this, specOf(kLayout, "Command1")),
      Line1(this, specOf(kLayout, "Line1")),
      Shape1(this, specOf(kLayout, "Shape1")),
      Image1(this, with("Image1", [&](ControlSpec& s) { s.image = pictureFile; })),
      Image2(this, with("Image2", [&](ControlSpec& s) { s.image = pictureFile; })),
      mnufile(this, specOf(kLayout, "mnufile")),
      mnuopen(this, specOf(kLayout, "mnuopen")),
      mnugrid(this, specOf(kLayout, "mnugrid")),
      mnureturn(this, specOf(kLayout, "mnureturn")),
      Timer1(this, with("Timer1", [&](ControlSpec& s) { s.enabled = options.timer; })) {
    // The handlers keep the pointer to the name, not its text, so count is for string literals.
    // They also keep this, so the form must stay where it was built.
    auto count = [this](const char* name) { return [this, name] { ++events[name]; }; };
    Click = count("FormQ.Click");
    Unload = count("FormQ.Unload");
    Label1.Change = count("Label1.Change");
    Label1.Click = count("Label1.Click");
    Label1.MouseDown = [this](int button, int shift, int x, int y) {
        ++events["Label1.MouseDown"];
        mouseDowns.push_back({button, shift, x, y});
    };
    Text1.Change = count("Text1.Change");
    Text1.KeyPress = [this](int code) {
        ++events["Text1.KeyPress"];
        keys.push_back(code);
    };
    Text1.LostFocus = count("Text1.LostFocus");
    Text2.Change = count("Text2.Change");
    List1.Click = count("List1.Click");
    File1.Click = count("File1.Click");
    Check1.Click = count("Check1.Click");
    Command1.Click = count("Command1.Click");
    Image1.Click = count("Image1.Click");
    mnufile.Click = count("mnufile.Click");
    mnuopen.Click = count("mnuopen.Click");
    mnugrid.Click = count("mnugrid.Click");
    mnureturn.Click = count("mnureturn.Click");
    Timer1.Tick = [this] {
        // The increment comes first, so it yields 1 on the first tick alone and later ticks leave
        // the width as it was. Without a tick it stays -1.
        if (++events["Timer1.Tick"] == 1)
            widthAtFirstTick = width();
    };
}

void Bound::SetUp() {
    InTempDir::SetUp();
    picture = programPath(dir_ / "picture.png");
    // 20 by 10 pixels is the design size of Image1 and Image2, 300 by 150 twips. The fill covers
    // it all, then columns 10 to 19 are painted over.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(kPictureLeft);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            image.setPixelColor(x, y, kPictureRight);
    ASSERT_TRUE(image.save(QString::fromStdString(picture)));
    desktop = std::make_unique<CountingDesktop>("Test");
}

void Bound::open(FormQ::Options options) {
    form = std::make_unique<FormQ>(*desktop, picture, options);
    form->show();
    // A failed ASSERT leaves only open, not the test that called it.
    ASSERT_NE(top(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top()));
}

void Bound::TearDown() {
    // The form was built on the desktop, so it goes first. Widgets left to deleteLater are then
    // deleted before the base's TearDown.
    form.reset();
    desktop.reset();
    flushDeletes();
    InTempDir::TearDown();
}

QImage Bound::grabClient() const {
    return client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect Bound::placeOf(const Control& c) const {
    // Uses the form's present scale, so ask again after a resize. At scale 1 Label1's 150, 150,
    // 1500, 375 gives 10, 10, 100, 25.
    const qtforms::Twips t = desktop->twipsOf(*form);
    return t.rect(c.left(), c.top(), c.width(), c.height());
}

void atNextBox(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, tries = 0]() mutable {
        QWidget* box = QApplication::activeModalWidget();
        // Gives up after 400 empty looks 5 ms apart, about two seconds, and then answer is not
        // called.
        if (!box && ++tries < 400)
            return;
        // Stopped before answer runs, since an answer that turns the event loop could otherwise be
        // called again by the next timeout. The timer is still emitting its signal here, hence
        // deleteLater.
        poll->stop();
        poll->deleteLater();
        if (box)
            answer(box);
    });
    poll->start();
}

void flushDeletes() {
    // Deferred deletes otherwise wait for control to return to the event loop. The null receiver
    // takes in the objects of the whole thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
