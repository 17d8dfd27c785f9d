// Vornak's own main() with a person who types a name and presses 登録.
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "tests/size_limit/driver.h"

namespace {

void registerAName() {
    driver::run([] {
        auto* command =
            driver::shown<QPushButton>([](QPushButton* b) { return b->text() == "登録"; });
        if (!command)
            return false;
        // The name box stands right of the button, the competition-name box above it.
        auto* nameBox = driver::shown<QLineEdit>(
            [command](QLineEdit* e) { return e->geometry().left() > command->geometry().left(); });
        if (!nameBox)
            return false;
        nameBox->setFocus();
        QTest::keyClicks(nameBox, "Newcomer");
        QTest::mouseClick(command, Qt::LeftButton);
        auto* entries = driver::shown<QListView>();
        if (!entries)
            return false;
        driver::say("entries shown: " + QString::number(entries->model()->rowCount()));
        return true;
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerAName)
