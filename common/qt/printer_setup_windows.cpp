#include "common/qt/window_picture.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qtforms {

// The print dialog refuses a printer that writes a file, so none is set before it.
void preparePrinter(QPrinter& printer, const QString&) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
}

bool printsThroughSaveDialog() {
    return QPrinterInfo::availablePrinterNames().isEmpty();
}

}  // namespace qtforms
