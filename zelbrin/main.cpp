#include <QApplication>
#include <QIcon>

#include "common/qt/qt_desktop.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/recovery/recovery.h"
#include "zelbrin/results/form4.h"

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QString(":/zelbrin/zelbrin-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    qtforms::QtDesktop desktop("Zelbrin");
    zelbrin::Form4 launcher(desktop);
    zelbrin::Form3 card(desktop, launcher);
    launcher.setCardWindow(card);
    recovery::Store store(desktop, "zelbrin");
    zelbrin::Recovery recovery(store, launcher, card);
    launcher.show();
    recovery.offerLeftovers();
    return app.exec();
}
