/*
 * Sets up the desktop, the entry window and its recovery, then runs the event loop. The window is
 * shown before leftovers are offered, because restoring needs a window that has opened.
 */
#include <QApplication>

#include "common/qt/qt_desktop.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"
#include "vornak/entry/form1.h"
#include "vornak/recovery/recovery.h"

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    qtforms::QtDesktop desktop("Vornak");
    desktop.useIconLater({":/vornak/vornak-48.png", ":/vornak/vornak-256.png"});
    vornak::Form1 form(desktop);
    recovery::Store store(desktop, "vornak");
    vornak::Recovery recovery(store, form);
    form.show();
    recovery.offerLeftovers();
    return app.exec();
}
