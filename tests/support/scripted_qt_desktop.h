#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/qt/window_picture.h"
#include "tests/support/counting_desktop.h"

// The Qt desktop with the person played: message boxes are recorded and answered OK, the save
// dialog answers with the next queued path (the empty text is Cancel), and the print dialog (or,
// with no printer on Windows, the PDF's save dialog) with the next queued PDF file and paper,
// which is printed to without a dialog (the empty text is Cancel). A question that meets an
// empty queue fails the test.
class ScriptedQtDesktop : public CountingDesktop {
  public:
    using CountingDesktop::CountingDesktop;

    void queueSavePath(std::string path) { savePaths_.push_back(std::move(path)); }
    struct PrintAnswer {
        std::string pdf;
        // What the person picks in the dialog; left as the dialog starts when not given.
        std::optional<QPageSize::PageSizeId> paper;
        std::optional<QPageLayout::Orientation> orientation;
    };
    void queuePrint(PrintAnswer answer) { prints_.push_back(std::move(answer)); }
    void queuePrintFile(std::string pdf) { queuePrint({std::move(pdf), {}, {}}); }

    std::string saveFileQuestion(const std::string& proposedName,
                                 const std::string& fileType) override {
        saveQuestions.push_back({proposedName, fileType});
        return next(savePaths_, "save dialog");
    }

    forms::PrintOutcome printRequest(forms::Window& window, forms::PrintLook look,
                                     const std::string& proposedFile) override {
        ++printRequests;
        QPrinter printer(QPrinter::HighResolution);
        qtforms::preparePrinter(printer, QString::fromStdString(proposedFile));
        // Without a print dialog, the save dialog proposes the file in the working directory.
        const QString offered = qtforms::printsThroughSaveDialog()
                                    ? QDir::current().filePath(QString::fromStdString(proposedFile))
                                    : printer.outputFileName();
        printQuestions.push_back({look, offered.toStdString()});
        if (prints_.empty()) {
            ADD_FAILURE() << "unexpected print dialog";
            return forms::PrintOutcome::Cancelled;
        }
        const PrintAnswer answer = std::move(prints_.front());
        prints_.pop_front();
        if (answer.pdf.empty())
            return forms::PrintOutcome::Cancelled;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(answer.pdf));
        if (answer.paper)
            printer.setPageSize(QPageSize(*answer.paper));
        if (answer.orientation)
            printer.setPageOrientation(*answer.orientation);
        return qtforms::printWindow(printer, window, look) ? forms::PrintOutcome::Printed
                                                           : forms::PrintOutcome::Failed;
    }

    struct SaveQuestion {
        std::string proposedName, fileType;
    };
    std::vector<SaveQuestion> saveQuestions;
    std::vector<std::string> boxes;
    int printRequests = 0;
    struct PrintQuestion {
        forms::PrintLook look;
        std::string proposedFile;  // the printer's output file as the dialog would start
    };
    std::vector<PrintQuestion> printQuestions;

  protected:
    forms::Answer showMessage(const std::string& text, forms::Buttons,
                              const std::string&) override {
        boxes.push_back(text);
        return forms::Answer::Ok;
    }

  private:
    static std::string next(std::deque<std::string>& queue, const char* what) {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return {};
        }
        std::string answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }

    std::deque<std::string> savePaths_;
    std::deque<PrintAnswer> prints_;
};
