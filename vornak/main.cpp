#include <QApplication>
#include <QIcon>

#include "common/qt/qt_desktop.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"
#include "vornak/entry/form1.h"
#include "vornak/recovery/recovery.h"

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QString(":/vornak/vornak-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    qtforms::QtDesktop desktop("Vornak");
    vornak::Form1 form(desktop);
    recovery::Store store(desktop, "vornak");
    vornak::Recovery recovery(store, form);
    form.show();
    recovery.offerLeftovers();
    return app.exec();
}
