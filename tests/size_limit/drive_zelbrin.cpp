// Zelbrin's own main() with a person who opens the results windows and chooses 記録.
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "tests/size_limit/driver.h"

namespace {

void saveResults() {
    driver::run([] {
        auto* results =
            driver::shown<QPushButton>([](QPushButton* b) { return b->text() == "結果登録"; });
        if (!results)
            return false;
        QTest::mouseClick(results, Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* save = driver::shown<QAction>([](QAction* a) { return a->text() == "記録"; });
        if (!save)
            return false;
        save->trigger();
        return true;
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(saveResults)
