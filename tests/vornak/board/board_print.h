#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <optional>

#include "tests/vornak/board/board_ink.h"
#include "tests/vornak/board/board_on_screen.h"

// The board printed to PDF files, and those files read back.
namespace vornak {

// The board's content box, 12015 x 8055 twips.
inline constexpr double kContentWidth = 12015;
inline constexpr double kContentHeight = 8055;

// What a program prints on its standard output.
inline QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed";
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString withoutSpaces(QString s) {
    return s.remove(QRegularExpression("\\s"));
}

// Where a page stops being white.
inline QRect inked(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (row[x] != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// The image objects of a PDF file, as "width x height", each once however often it is drawn.
inline QStringList imageObjects(const std::filesystem::path& pdf) {
    QFile file(QString::fromStdString(pdf.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {"unreadable"};
    const QString bytes = QString::fromLatin1(file.readAll());
    static const QRegularExpression image(
        R"(/Subtype\s*/Image\s*/Width\s+(\d+)\s*/Height\s+(\d+))");
    QStringList found;
    for (const QRegularExpressionMatch& m : image.globalMatch(bytes))
        found << m.captured(1) + " x " + m.captured(2);
    return found;
}

// pdfimages lists each placement of an image; the object number tells the images apart.
inline int distinctListedImages(const QString& pdf) {
    QSet<QString> objects;
    for (const QString& line : outputOf("pdfimages", {"-list", pdf}).split('\n').mid(2)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() > 11)
            objects.insert(fields[10]);
    }
    return static_cast<int>(objects.size());
}

// How many pixels of `kind` run down from `at` and up from it, `at` included.
template <class Kind>
inline int runThrough(const QImage& page, QPoint at, Kind kind) {
    int run = 0;
    for (int y = at.y(); y < page.height() && kind(page.pixel(at.x(), y)); ++y)
        ++run;
    for (int y = at.y() - 1; y >= 0 && kind(page.pixel(at.x(), y)); --y)
        ++run;
    return run;
}

inline bool dark(QRgb c) {
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

class BoardPrint : public MarkedBoardOnScreen {
  protected:
    // Prints through `item` to a PDF file in the working directory, on the paper the person
    // picks.
    QString print(forms::MenuItem& item, const std::string& name,
                  std::optional<QPageSize::PageSizeId> paper = {},
                  std::optional<QPageLayout::Orientation> orientation = {}) {
        const std::filesystem::path pdf = dir_ / name;
        desktop_->queuePrint({pdf.string(), paper, orientation});
        item.click();
        EXPECT_TRUE(desktop_->boxes.empty());
        EXPECT_TRUE(std::filesystem::exists(pdf));
        return QString::fromStdString(pdf.string());
    }
    // Its page at `dpi` dots per inch.
    QImage page(const QString& pdf, int dpi) const {
        const QString png = QString::fromStdString((dir_ / "page").string());
        EXPECT_EQ(QProcess::execute("pdftoppm",
                                    {"-r", QString::number(dpi), "-png", "-singlefile", pdf, png}),
                  0);
        return QImage(png + ".png").convertToFormat(QImage::Format_RGB32);
    }
    // Where the content box lies on a page of this paper: a plain background shows where it
    // ends.
    BoardOnImage boardOnPage(int dpi) {
        board_->mnuorange.click();
        const QRect box = inked(page(print(board_->mnuprint, "orange.pdf"), dpi));
        EXPECT_NEAR(box.height(), box.width() * kContentHeight / kContentWidth, 3);
        return {box.topLeft(), box.width() / kContentWidth};
    }
};

}  // namespace vornak
