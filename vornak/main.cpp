#include <QApplication>

#include "common/qt/qt_desktop.h"
#include "common/safe_file.h"
#include "vornak/entry/form1.h"

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    qtforms::QtDesktop desktop("Vornak");
    vornak::Form1 form(desktop);
    form.show();
    return app.exec();
}
