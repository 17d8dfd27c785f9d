/*
 * Builds the windows and the recovery store as locals of main, shows the launcher, offers back
 * leftover work, then enters the event loop.
 */
#include <QApplication>

#include "common/qt/qt_desktop.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/recovery/recovery.h"
#include "zelbrin/results/form4.h"

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    qtforms::QtDesktop desktop("Zelbrin");
    desktop.useIconLater({":/zelbrin/zelbrin-48.png", ":/zelbrin/zelbrin-256.png"});
    zelbrin::Form4 launcher(desktop);
    zelbrin::Form3 card(desktop, launcher);
    // The card is built with a reference to the launcher, so the launcher can learn of it only
    // afterwards.
    launcher.setCardWindow(card);
    recovery::Store store(desktop, "zelbrin");
    zelbrin::Recovery recovery(store, launcher, card);
    launcher.show();
    recovery.offerLeftovers();
    return app.exec();
}
