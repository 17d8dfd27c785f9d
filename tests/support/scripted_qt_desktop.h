#pragma once

#include <gtest/gtest.h>

#include <QPrinter>
#include <QString>
#include <deque>
#include <string>
#include <vector>

#include "common/qt/window_picture.h"
#include "tests/support/counting_desktop.h"

// The Qt desktop with the person played: message boxes are recorded and answered OK, the save
// dialog answers with the next queued path (the empty text is Cancel), and the print dialog
// with the next queued PDF file, which is printed to without a dialog (the empty text is
// Cancel). A question that meets an empty queue fails the test.
class ScriptedQtDesktop : public CountingDesktop {
  public:
    using CountingDesktop::CountingDesktop;

    void queueSavePath(std::string path) { savePaths_.push_back(std::move(path)); }
    void queuePrintFile(std::string pdf) { printFiles_.push_back(std::move(pdf)); }

    std::string saveFileQuestion(const std::string& proposedName,
                                 const std::string& fileType) override {
        saveQuestions.push_back({proposedName, fileType});
        return next(savePaths_, "save dialog");
    }

    forms::PrintOutcome printRequest(forms::Window& window) override {
        ++printRequests;
        const std::string pdf = next(printFiles_, "print dialog");
        if (pdf.empty())
            return forms::PrintOutcome::Cancelled;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return qtforms::printPicture(printer, qtforms::windowPicture(window))
                   ? forms::PrintOutcome::Printed
                   : forms::PrintOutcome::Failed;
    }

    struct SaveQuestion {
        std::string proposedName, fileType;
    };
    std::vector<SaveQuestion> saveQuestions;
    std::vector<std::string> boxes;
    int printRequests = 0;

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

    std::deque<std::string> savePaths_, printFiles_;
};
