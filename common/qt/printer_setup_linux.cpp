#include "common/qt/window_picture.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace qtforms {

void preparePrinter(QPrinter& printer, const QString& proposedFile) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    // Set as a path: the dialog's own proposal, made from the document's name, drops what
    // follows its last "." and lies in the home folder.
    if (printsToFile(system.printerName(), system.makeAndModel()))
        printer.setOutputFileName(QDir::current().filePath(proposedFile));
}

// The print dialog offers a PDF file itself.
bool printsThroughSaveDialog() {
    return false;
}

}  // namespace qtforms
