// The floor of opening the board: a small window like bench/minimal; a click on it opens one
// maximised window that paints a plain fill.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <memory>

namespace {

class Fill : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

class Opener : public QLabel {
  public:
    Opener() : QLabel("Vornak") { resize(440, 379); }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        fill_ = std::make_unique<Fill>();
        fill_->setAttribute(Qt::WA_OpaquePaintEvent);
        fill_->showMaximized();
    }

  private:
    std::unique_ptr<Fill> fill_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Opener opener;
    opener.show();
    return app.exec();
}
