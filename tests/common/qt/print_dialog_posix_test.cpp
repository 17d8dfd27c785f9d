#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "tests/common/qt/bound_form.h"

using namespace forms;

namespace {

class PrintDialog : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        open();
    }
};

}  // namespace

// Without a printer of its own the system prints to a PDF file, which the dialog proposes in
// the working directory under the name given, dots and all.
TEST_F(PrintDialog, ThePrintDialogProposesAPdfInTheWorkingDirectory) {
    form->setCaption("Spring Cup 2.0");
    std::string proposed, shown;
    QPageLayout page;
    atNextBox([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->printer()->outputFileName().toStdString();
        page = dialog->printer()->pageLayout();
        if (auto* name = dialog->findChild<QLineEdit*>("filename"))
            shown = name->text().toStdString();
        dialog->reject();
    });
    EXPECT_EQ(desktop->printRequest(*form, PrintLook::AsShown, "Spring Cup 2.0.pdf"),
              PrintOutcome::Cancelled);
    EXPECT_EQ(shown, QDir::current().filePath("Spring Cup 2.0.pdf").toStdString());
    EXPECT_EQ(proposed, shown);
    EXPECT_EQ(page.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(page.orientation(), QPageLayout::Landscape);
}
