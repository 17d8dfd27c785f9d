// The floor of start-up: one window holding one label, the size of Vornak's entry window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Vornak");
    label.resize(440, 379);
    label.show();
    return app.exec();
}
