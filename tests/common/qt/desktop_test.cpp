/*
 * Checks the desktop's message and input boxes, focus, printer choice and shutdown. A box call
 * does not return until its box is closed, so those tests first arm a timer-driven answer that
 * reads the box into local variables and closes it, then make the call and compare. DesktopBoxes
 * opens the form before each test, while the printer test needs no window and runs without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/qt/window_picture.h"
#include "tests/common/qt/bound_form.h"

using namespace forms;

namespace {

class DesktopBoxes : public Bound {
  protected:
    void SetUp() override {
        // Makes the desktop and the picture that open needs, so it comes first.
        Bound::SetUp();
        open();
    }
};

}  // namespace

TEST_F(DesktopBoxes, MessageBoxShowsTextCaptionAndButtonsAndReturnsTheAnswer) {
    // The first row has an empty caption and expects the desktop's own title, Test, in its place.
    const struct {
        Buttons buttons;
        std::string caption;
        QMessageBox::StandardButton press;
        Answer answer;
        QString captionShown;
        int buttonsShown;
    } cases[] = {
        {Buttons::Ok, "", QMessageBox::Ok, Answer::Ok, "Test", 1},
        {Buttons::OkCancel, "確認", QMessageBox::Ok, Answer::Ok, "確認", 2},
        {Buttons::OkCancel, "確認", QMessageBox::Cancel, Answer::Cancel, "確認", 2},
    };
    for (const auto& c : cases) {
        QString text, caption, cancelText;
        int buttons = 0;
        // Armed before messageBox, which blocks. The reference captures hold because the click
        // ends the box while these locals still live.
        atNextBox([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            text = box->text();
            caption = box->windowTitle();
            buttons = static_cast<int>(box->buttons().size());
            // A box with Ok alone has no Cancel button: button gives null and cancelText stays
            // empty.
            if (QAbstractButton* cancel = box->button(QMessageBox::Cancel))
                cancelText = cancel->text();
            box->button(c.press)->click();
        });
        EXPECT_EQ(desktop->messageBox("登録は３２人までです。", c.buttons, c.caption), c.answer);
        EXPECT_EQ(text, "登録は３２人までです。");
        EXPECT_EQ(caption, c.captionShown);
        EXPECT_EQ(buttons, c.buttonsShown);
        EXPECT_EQ(cancelText, c.buttonsShown == 2 ? "キャンセル" : "");
    }
}

TEST_F(DesktopBoxes, InputBoxReturnsTheTextOrNothingOnCancel) {
    // The second row sets the new name and still expects an empty result, so cancelling drops what
    // was typed. In the third an empty title gives way to Test.
    const struct {
        const char* title;
        bool accept;
        std::string result;
        QString titleShown;
    } cases[] = {
        {"名前", true, "新しい名前", "名前"},
        {"名前", false, "", "名前"},
        {"", true, "新しい名前", "Test"},
    };
    for (const auto& c : cases) {
        QString prompt, title, prefilled, cancelText;
        atNextBox([&](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            prompt = dialog->labelText();
            title = dialog->windowTitle();
            prefilled = dialog->textValue();
            cancelText = dialog->cancelButtonText();
            dialog->setTextValue("新しい名前");
            c.accept ? dialog->accept() : dialog->reject();
        });
        EXPECT_EQ(desktop->inputBox("名前を入力", c.title, "旧"), c.result);
        EXPECT_EQ(prompt, "名前を入力");
        EXPECT_EQ(title, c.titleShown);
        EXPECT_EQ(prefilled, "旧");
        EXPECT_EQ(cancelText, "キャンセル");
    }
}

// The message comes once the input box has taken the edit, in a box of its own.
TEST_F(DesktopBoxes, InputBoxRefusesWhatCodePage932CannotHoldAndSaysWhy) {
    QString after, told;
    auto* poll = new QTimer;
    poll->setInterval(5);
    // Waits for a message box alone: the cast gives null for the input box, so the timer keeps
    // looking while atNextBox deals with that one.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        told = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll->start();
    atNextBox([&](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->insert("한");
        after = edit->text();
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(desktop->inputBox("?", "t", "ab"), "ab");
    EXPECT_EQ(after, "ab");
    // The message may come after inputBox has returned, so the event loop is turned until the
    // timer has read it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, "「한」はファイルに書けない文字のため、入力できませんでした。");
}

TEST_F(DesktopBoxes, TheToolkitsOwnDialogsSpeakJapanese) {
    // The save and print dialogs take their texts from the same catalogue.
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), "保存");
}

// A real default printer stays the one the dialog offers; a PDF printer gives way to the file.
TEST(PrinterChoice, OnlyNoPrinterOrAPdfPrinterPrintsToAFile) {
    // The model can settle it alone: the third row has a plain name and a PDF model. A Postscript
    // model is not taken for PDF.
    const struct {
        const char *name, *model;
        bool toFile;
    } cases[] = {
        {"", "", true},
        {"PDF", "Generic CUPS-PDF Printer", true},
        {"Office", "Generic CUPS-PDF Printer (w/ options)", true},
        {"Office", "HP LaserJet 4250 Postscript", false},
        {"EPSON_EW-M752T", "EPSON EW-M752T Series", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtforms::printsToFile(c.name, c.model), c.toFile) << c.name << " " << c.model;
}

TEST_F(DesktopBoxes, SetFocusPutsTheFocusInTheControlsWidget) {
    desktop->setFocus(form->Text2);
    // The window's own focusWidget is asked because it holds even when the window is not the
    // active one, unlike QApplication's.
    EXPECT_EQ(top()->focusWidget(), widget(form->Text2));
    desktop->setFocus(form->List1);
    EXPECT_EQ(top()->focusWidget(), widget(form->List1));
}

TEST_F(DesktopBoxes, EndClosesEveryWindowAtOnce) {
    // A local, so it is gone before TearDown drops the desktop.
    FormQ second(*desktop, picture, {});
    second.show();
    // A QPointer turns null once its widget is deleted, which tells hidden from deleted further
    // down.
    QPointer<QWidget> first = top();
    QPointer<QWidget> other = desktop->windowWidget(second);
    desktop->end();
    // The widgets are hidden but still exist here, so they can be asked; the deferred deletes run
    // only in flushDeletes below.
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(other->isHidden());
    EXPECT_EQ(desktop->windowWidget(*form), nullptr);
    EXPECT_EQ(desktop->windowWidget(second), nullptr);
    EXPECT_EQ(form->events["FormQ.Unload"], 0);
    // The models carry on without widgets.
    form->Label1.setCaption("after");
    second.List1.addItem("after");
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(other.isNull());
}
