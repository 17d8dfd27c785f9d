#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "tests/common/qt/bound_form.h"

using namespace forms;

namespace {

struct MenuKeys {
    const char* name;
    std::vector<int> keys;
    std::map<std::string, int> raised;
};

class MenuBarKeys : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
    }
    static void press(int key) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to)
            to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, static_cast<Qt::Key>(key));
    }
};

// F10, like Alt, puts the menu bar under the keys; the arrows and Enter walk it, Escape leaves it,
// and the focus is back in the box it came from.
TEST_F(MenuBarKeys, F10AndAltWalkTheMenuBar) {
    const MenuKeys cases[] = {
        {"F10, Down, Enter",
         {Qt::Key_F10, Qt::Key_Down, Qt::Key_Return},
         {{"mnufile.Click", 1}, {"mnuopen.Click", 1}}},
        {"F10, Down, Down, Enter",
         {Qt::Key_F10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         {{"mnufile.Click", 1}, {"mnugrid.Click", 1}}},
        {"F10, Right, Enter",
         {Qt::Key_F10, Qt::Key_Right, Qt::Key_Return},
         {{"mnureturn.Click", 1}}},
        {"Alt, Right, Enter",
         {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Return},
         {{"mnureturn.Click", 1}}},
        {"F10, Escape", {Qt::Key_F10, Qt::Key_Escape}, {}},
        {"F10, Down, Escape, Escape",
         {Qt::Key_F10, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Escape},
         {{"mnufile.Click", 1}}},
    };
    QWidget* box = widget(form->Text1);
    for (const MenuKeys& c : cases) {
        SCOPED_TRACE(c.name);
        box->setFocus(Qt::OtherFocusReason);
        form->events.clear();
        for (int k : c.keys)
            press(k);
        // The menu bar holds the focus while the keys walk it; the box has not lost it.
        EXPECT_EQ(form->events, c.raised);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(form->Text1.text(), "") << "no key reached the box";
    }
}

// The captions stay as the layout gives them: no mnemonics.
TEST_F(MenuBarKeys, CaptionsHaveNoMnemonics) {
    for (const MenuItem* item : {&form->mnufile, &form->mnuopen, &form->mnugrid, &form->mnureturn})
        EXPECT_EQ(desktop->actionFor(*item)->text().toStdString(), item->caption());
}

}  // namespace
