/*
 * Checks what a screen reader would say for the entry window's controls. Each test writes a small
 * entrant file, opens the form on it and reads accessible names and descriptions from the Qt
 * widgets.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "common/qt/qt_desktop.h"
#include "tests/support/accessible_names.h"
#include "tests/support/temp_dir.h"
#include "vornak/entry/form1.h"

namespace vornak {

using EntryNamesOnScreen = InTempDir;

TEST_F(EntryNamesOnScreen, EveryControlIsReadOutByItsCaptionOrItsHeading) {
    // Written before the form exists, so that the window opens with two entrants in it.
    writeBytes("vornak.txt", "\"Aoki\"\r\n\"Baba\"\r\n");
    qtforms::QtDesktop desktop("Vornak");
    Form1 form(desktop);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.windowWidget(form)));

    // Edit boxes and lists have no caption of their own, so they are expected under a heading's
    // text: `Text2` shares its name with `Label1`, and `Label2` with `Label3`.
    const std::vector<NamedControl> table{
        {&form.Image1, "Vornak"},      {&form.Label1, "大会名"},     {&form.Text2, "大会名"},
        {&form.Text1, "名前"},         {&form.List1, "登録者"},      {&form.List3, "抽選順"},
        {&form.List2, "登録者の控え"}, {&form.Label3, "登録者数"},   {&form.Label2, "登録者数"},
        {&form.Command1, "登録"},      {&form.Command2, "全クリア"}, {&form.Command7, "終了"},
    };
    // Comparing with an empty list, not checking a count, makes a failure print the controls
    // concerned.
    EXPECT_EQ(misnamedControls(desktop, table), std::vector<std::string>{});
    EXPECT_EQ(unnamedControls(desktop, form), std::vector<std::string>{});
    EXPECT_EQ(accessibleText(desktop.windowWidget(form)), "Vornak");
}

// The count label is named after its heading; the count itself is its description and
// follows every change.
TEST_F(EntryNamesOnScreen, TheCountIsTheCountLabelsDescription) {
    writeBytes("vornak.txt", "\"Aoki\"\r\n\"Baba\"\r\n");
    qtforms::QtDesktop desktop("Vornak");
    Form1 form(desktop);
    form.show();
    QWidget* count = desktop.widgetFor(form.Label2);
    EXPECT_EQ(accessibleText(count, QAccessible::Description), "2");

    auto* nameBox = qobject_cast<QLineEdit*>(desktop.widgetFor(form.Text1));
    auto* registerButton = qobject_cast<QPushButton*>(desktop.widgetFor(form.Command1));
    ASSERT_NE(nameBox, nullptr);
    ASSERT_NE(registerButton, nullptr);
    // Real key and mouse events add a third entrant to the two from the file. The description must
    // go from "2" to "3" while the name stays the heading.
    QTest::keyClicks(nameBox, "Chiba");
    QTest::mouseClick(registerButton, Qt::LeftButton);
    EXPECT_EQ(accessibleText(count, QAccessible::Description), "3");
    EXPECT_EQ(accessibleText(count), "登録者数");
    EXPECT_EQ(accessibleText(desktop.widgetFor(form.Label3), QAccessible::Description), "")
        << "a label read out by its caption does not say it twice";
}

}  // namespace vornak
