#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "common/forms/desktop.h"
#include "common/forms/window.h"
#include "common/qt/label_binding.h"
#include "common/qt/twips.h"

class QPrinter;

namespace qtforms {

class ClientArea;
class ControlBinding;

// 2 pixels per 15 twips.
inline constexpr double kPictureScale = 2.0;

// A window's content box bound off screen by the same bindings that show it: never shown, they
// only paint, and they neither listen to nor write the models. The client area paints its labels
// as `labels` says.
class OffscreenWindow {
  public:
    OffscreenWindow(forms::Window& window, Twips twips, LabelLook labels);
    ~OffscreenWindow();
    ClientArea& client() { return *client_; }

  private:
    std::unique_ptr<ClientArea> client_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
};

// The window's content box drawn off screen at kPictureScale whatever the window's size: back
// colour, drawing surface, lines and shapes, then the controls it shows. A null image when the
// box is empty.
QImage windowPicture(forms::Window& window);

// A4 landscape. On Linux, when the system has no printer of its own or prints to a PDF file by
// default, the printer writes `proposedFile` in the working directory; Windows' print dialog
// takes no file (printer_setup_linux.cpp, printer_setup_windows.cpp).
void preparePrinter(QPrinter& printer, const QString& proposedFile);
// With no printer to print on, the PDF file is asked for with a save dialog in place of the
// print dialog: on Windows, whose print dialog offers no file of its own.
bool printsThroughSaveDialog();
// A default printer of that name and model writes a PDF file rather than paper.
bool printsToFile(const QString& name, const QString& makeAndModel);

// The window's content box drawn on one page of the printer at its own resolution, fitted
// within the margins and centred: captions as text, lines as lines, and the wallpaper as one
// picture tiled. False when the printer cannot be painted on.
bool printWindow(QPrinter& printer, forms::Window& window, forms::PrintLook look);

}  // namespace qtforms
