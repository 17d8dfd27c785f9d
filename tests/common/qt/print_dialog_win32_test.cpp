#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <regex>

#include "common/qt/window_picture.h"
#include "tests/common/qt/bound_form.h"

using namespace forms;

namespace {

class PrintWithoutPrinter : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "this system has a printer";
        open();
        form->setCaption("Spring Cup 2.0");
    }

    // Answers the save dialog with `chosen` (empty: Cancel) and tells what it proposed.
    QString answerSaveDialog(const QString& chosen) {
        auto proposed = std::make_shared<QString>();
        atNextBox([proposed, chosen](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            *proposed = dialog->selectedFiles().value(0);
            if (chosen.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept();
        });
        const PrintOutcome outcome =
            desktop->printRequest(*form, PrintLook::AsShown, "Spring Cup 2.0.pdf");
        outcome_ = outcome;
        return *proposed;
    }

    PrintOutcome outcome_ = PrintOutcome::Failed;
};

}  // namespace

// Windows' print dialog refuses a printer that writes a file, so the printer starts with none.
TEST(PrinterSetup, TheWindowsPrintDialogStartsWithNoFileOnA4Landscape) {
    QPrinter printer(QPrinter::HighResolution);
    qtforms::preparePrinter(printer, "Spring Cup 2.0.pdf");
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

// With no printer at all, the save dialog proposes the PDF in the working directory, dots and
// all, and the page is written where the person chose.
TEST_F(PrintWithoutPrinter, TheSaveDialogProposesThePdfAndThePageIsWrittenThere) {
    EXPECT_TRUE(qtforms::printsThroughSaveDialog());
    const QString chosen = QDir::current().filePath("chosen.pdf");
    EXPECT_EQ(answerSaveDialog(chosen), QDir::current().filePath("Spring Cup 2.0.pdf"));
    EXPECT_EQ(outcome_, PrintOutcome::Printed);
    const std::string pdf = readBytes("chosen.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_TRUE(std::regex_search(pdf, std::regex(R"(/MediaBox \[0 0 842(\.0+)? 595(\.0+)?\])")))
        << "A4 landscape";
    EXPECT_FALSE(exists("Spring Cup 2.0.pdf"));
}

TEST_F(PrintWithoutPrinter, ACancelledSaveDialogPrintsNothing) {
    answerSaveDialog({});
    EXPECT_EQ(outcome_, PrintOutcome::Cancelled);
    EXPECT_FALSE(exists("Spring Cup 2.0.pdf"));
}
