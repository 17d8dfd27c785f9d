#include <QApplication>
#include <QIcon>

#include "common/qt/qt_desktop.h"
#include "vornak/entry/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QString(":/vornak/vornak-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    qtforms::QtDesktop desktop("Vornak");
    vornak::Form1 form(desktop);
    form.show();
    return app.exec();
}
