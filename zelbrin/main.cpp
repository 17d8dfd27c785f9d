#include <QApplication>

#include "common/qt/qt_desktop.h"
#include "zelbrin/results/form4.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qtforms::QtDesktop desktop("Zelbrin");
    zelbrin::Form4 launcher(desktop);
    launcher.show();
    return app.exec();
}
