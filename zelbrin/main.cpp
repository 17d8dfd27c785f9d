#include <QApplication>
#include <QIcon>

#include "common/qt/qt_desktop.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QString(":/zelbrin/zelbrin-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    qtforms::QtDesktop desktop("Zelbrin");
    zelbrin::Form4 launcher(desktop);
    zelbrin::Form3 card(desktop, launcher);
    launcher.setCardWindow(card);
    launcher.show();
    return app.exec();
}
