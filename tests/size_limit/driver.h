#pragma once

// Drives a program's own main() from inside, as a person would through its widgets, once its
// event loop runs. Every message box it shows is printed as "box: <text>" on standard output and
// answered OK; "alive" follows once the steps are done, and the program's event loop then ends.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace driver {

inline void say(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The first widget of the kind, among the shown windows' widgets, that `fits`.
template <typename W>
W* shown(const std::function<bool(W*)>& fits = [](W*) { return true; }) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (W* w : top->findChildren<W*>())
            if (fits(w))
                return w;
    }
    return nullptr;
}

// Prints and answers each message box while the program waits in it.
inline void answerBoxes() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            say("box: " + box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer->start(10);
}

// Runs the steps once the event loop runs, then ends it. A step that cannot find its widget
// says so and ends the program with status 3.
inline void run(const std::function<bool()>& steps) {
    QMetaObject::invokeMethod(
        qApp,
        [steps] {
            answerBoxes();
            if (!steps()) {
                say("a widget was not found");
                QCoreApplication::exit(3);
                return;
            }
            say("alive");
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

}  // namespace driver
