#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>

#include "common/qt/qt_desktop.h"
#include "tests/support/temp_dir.h"
#include "vornak/entry/form1.h"

namespace {

QStringList texts(QWidget* widget) {
    QStringList out;
    auto* list = qobject_cast<QListWidget*>(widget);
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// One key of a Japanese keyboard layout.
void type(QWidget* widget, const QString& character) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(widget, &release);
}

using EntryOnScreen = InTempDir;

TEST_F(EntryOnScreen, RegisterButtonAddsTheTypedNameToTheShownLists) {
    qtforms::QtDesktop desktop("Vornak");
    {
        Form1 form(desktop);
        form.show();
        auto* nameBox = qobject_cast<QLineEdit*>(desktop.widgetFor(form.Text1));
        auto* button = qobject_cast<QPushButton*>(desktop.widgetFor(form.Command1));
        ASSERT_NE(nameBox, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.windowWidget(form)));

        nameBox->setFocus();
        for (const QString& key : {QStringLiteral("山"), QStringLiteral("田")})
            type(nameBox, key);
        QTest::mouseClick(button, Qt::LeftButton);

        EXPECT_EQ(texts(desktop.widgetFor(form.List1)), QStringList{"山田"});
        EXPECT_EQ(texts(desktop.widgetFor(form.List3)), QStringList{"山田"});
        EXPECT_EQ(nameBox->text(), "");
        EXPECT_EQ(form.Label2.caption(), "1");
        EXPECT_EQ(readBytes("vornak.txt"), "\"\x8e\x52\x93\x63\"\r\n");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
