#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <filesystem>
#include <optional>
#include <vector>

#include "common/qt/convert.h"
#include "common/safe_file.h"
#include "tests/vornak/board/board_ink.h"
#include "tests/vornak/board/board_on_screen.h"

namespace vornak {

namespace {

// The board's content box, 12015 x 8055 twips.
constexpr double kContentWidth = 12015;
constexpr double kContentHeight = 8055;

// What a program prints on its standard output.
QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed";
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString withoutSpaces(QString s) {
    return s.remove(QRegularExpression("\\s"));
}

// Where a page stops being white.
QRect inked(const QImage& page) {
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
QStringList imageObjects(const std::filesystem::path& pdf) {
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
int distinctListedImages(const QString& pdf) {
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
int runThrough(const QImage& page, QPoint at, Kind kind) {
    int run = 0;
    for (int y = at.y(); y < page.height() && kind(page.pixel(at.x(), y)); ++y)
        ++run;
    for (int y = at.y() - 1; y >= 0 && kind(page.pixel(at.x(), y)); --y)
        ++run;
    return run;
}

bool dark(QRgb c) {
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

// A word of a page as pdftotext finds it, in points; for the gothic the box is one em high.
struct Word {
    QString text;
    double left, top, right, bottom;
};

std::vector<Word> wordsOf(const QString& pdf) {
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m :
         word.globalMatch(outputOf("pdftotext", {"-bbox", pdf, "-"})))
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    return words;
}

// The words of one line of text, joined without their spaces: a caption as it was drawn.
std::vector<Word> captionsOf(const QString& pdf) {
    std::vector<Word> captions;
    for (const Word& w : wordsOf(pdf)) {
        if (!captions.empty()) {
            Word& last = captions.back();
            if (std::abs(last.top - w.top) < 0.01 && std::abs(last.bottom - w.bottom) < 0.01 &&
                w.left - last.right < (w.bottom - w.top) / 2) {
                last.text += w.text;
                last.right = w.right;
                continue;
            }
        }
        captions.push_back(w);
    }
    return captions;
}

class BoardPrint : public MarkedBoardOnScreen {
  protected:
    // Prints through `item` to a PDF file in the working directory, on the paper the person
    // picks.
    QString print(forms::MenuItem& item, const std::string& name,
                  std::optional<QPageSize::PageSizeId> paper = {},
                  std::optional<QPageLayout::Orientation> orientation = {}) {
        const std::filesystem::path pdf = dir_ / utf8Path(name);
        desktop_->queuePrint({programPath(pdf), paper, orientation});
        item.click();
        EXPECT_TRUE(desktop_->boxes.empty());
        EXPECT_TRUE(std::filesystem::exists(pdf));
        return QString::fromStdString(programPath(pdf));
    }
    // Its page at `dpi` dots per inch.
    QImage page(const QString& pdf, int dpi) const {
        const QString png = QString::fromStdString(programPath(dir_ / "page"));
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

// The page read back with Poppler's tools, which Linux has.
using BoardPrintLinuxOnly = BoardPrint;

}  // namespace

TEST_F(BoardPrintLinuxOnly, ThePageIsThePaperChosenWithTheBoardFittedAndCentredInItsMargins) {
    using enum QPageSize::PageSizeId;
    const struct {
        std::optional<QPageSize::PageSizeId> paper;
        std::optional<QPageLayout::Orientation> orientation;
        const char* points;  // as pdfinfo gives the page, in whole points
    } cases[] = {
        {{}, {}, "842 x 595"},  // A4 landscape to start with
        {A4, QPageLayout::Portrait, "595 x 842"},
        {A3, QPageLayout::Landscape, "1191 x 842"},
        {JisB4, QPageLayout::Portrait, "729 x 1032"},
        {JisB5, QPageLayout::Landscape, "729 x 516"},
        {Letter, QPageLayout::Portrait, "612 x 792"},
        {Letter, QPageLayout::Landscape, "792 x 612"},
    };
    board_->mnuorange.click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const QString pdf = print(board_->mnuprint, "board.pdf", c.paper, c.orientation);
        const QRegularExpressionMatch size =
            QRegularExpression(R"(Page size:\s+([\d.]+ x [\d.]+) pts)")
                .match(outputOf("pdfinfo", {pdf}));
        EXPECT_EQ(size.captured(1).toStdString(), c.points);

        const QImage image = page(pdf, 72);
        const QRect box = inked(image);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_NEAR(box.height(), box.width() * kContentHeight / kContentWidth, 2);
        EXPECT_NEAR(box.left(), image.width() - 1 - box.right(), 2);
        EXPECT_NEAR(box.top(), image.height() - 1 - box.bottom(), 2);
        // The margins are 10 points: the board reaches them on one side or the other.
        EXPECT_NEAR(std::min(box.left(), box.top()), 10, 2);
    }
}

TEST_F(BoardPrintLinuxOnly, ThePrintIsTextAndLinesOverTheWallpaperTiledFromOnePicture) {
    const char* names[] = {"高橋ゴンザレス健太郎", "ジョン・スミス・ジュニア",
                           "Christopher Alexander", "Baba"};
    for (int i = 0; i < 4; ++i)
        board_->Label1(2 + 6 * i).setCaption(names[i]);
    board_->title.setCaption("第１回全日本オープン選手権大会");
    const BoardOnImage board = boardOnPage(300);
    board_->mnuwall.click();
    const QString pdf = print(board_->mnuprint, "board.pdf");

    const QString text = withoutSpaces(outputOf("pdftotext", {pdf, "-"}));
    for (const char* name : {"Aoki", names[0], names[1], names[2], names[3]})
        EXPECT_TRUE(text.contains(withoutSpaces(QString::fromUtf8(name)))) << name;
    EXPECT_TRUE(text.contains(QString::fromUtf8("第１回全日本オープン選手権大会")));
    // One face draws every caption, Latin, kana and kanji alike: its outlines are embedded, and
    // each glyph reads back as its character.
    const QStringList fonts = outputOf("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(fonts.size(), 1) << fonts.join('\n').toStdString();
    const QStringList columns = fonts.front().split(' ', Qt::SkipEmptyParts);
    EXPECT_TRUE(fonts.front().contains("TrueType")) << fonts.front().toStdString();
    ASSERT_GE(columns.size(), 5);
    EXPECT_EQ(columns[columns.size() - 5].toStdString(), "yes")
        << "embedded: " << fonts.front().toStdString();
    EXPECT_EQ(columns[columns.size() - 3].toStdString(), "yes")
        << "mapped: " << fonts.front().toStdString();

    EXPECT_LE(distinctListedImages(pdf), 1);
    EXPECT_EQ(imageObjects(dir_ / "board.pdf"), QStringList{"126 x 81"}) << "the wallpaper tile";

    const QImage image = page(pdf, 300);
    EXPECT_TRUE(reddish(image.pixel(board.middleOf(1800, 2640, 360)))) << "Line1";
    EXPECT_FALSE(reddish(image.pixel(board.middleOf(1800, 2640, 960)))) << "Line2";
    EXPECT_GT(inkIn(image, board.slot(0)), 200) << "Aoki";
    EXPECT_EQ(inkIn(image, board.slot(5)), 0) << "an empty slot";
    // The tile's blue shows between the columns, as on screen.
    int blue = 0;
    const QRectF between(board.origin.x() + 5000 * board.k, board.origin.y() + 5000 * board.k,
                         1500 * board.k, 2500 * board.k);
    for (int y = int(between.top()); y < between.bottom(); ++y)
        for (int x = int(between.left()); x < between.right(); ++x)
            blue += qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 30;
    EXPECT_GT(blue, 1000);
}

TEST_F(BoardPrintLinuxOnly, WithoutTheBackgroundThePageIsBlackOnWhiteAndTheRedPathTwiceAsWide) {
    board_->Label1(20).setCaption("高橋ゴンザレス健太郎");
    const BoardOnImage board = boardOnPage(300);
    board_->mnuwall.click();
    const QString pdf = print(board_->mnuprintplain, "plain.pdf");
    EXPECT_EQ(desktop_->printQuestions.back().look, forms::PrintLook::NoBackground);

    const QString text = withoutSpaces(outputOf("pdftotext", {pdf, "-"}));
    for (const char* name : {"Aoki", "Baba", "高橋ゴンザレス健太郎", "SpringCup"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    EXPECT_EQ(distinctListedImages(pdf), 0);
    EXPECT_EQ(imageObjects(dir_ / "plain.pdf"), QStringList{});

    const QImage image = page(pdf, 300);
    // White paper, greys and black, and red blended with them: nothing of the wallpaper's blue.
    int bluish = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            bluish += qBlue(c) > qRed(c) + 12 || qGreen(c) > qRed(c) + 12;
        }
    EXPECT_EQ(bluish, 0);
    EXPECT_EQ(image.pixel(board.middleOf(6000, 8000, 7500)), qRgb(255, 255, 255));
    EXPECT_GT(inkIn(image, board.slot(0)), 200) << "Aoki, black";

    // Line1 is red, Line2 black at the screen's 5 pixels scaled to the page.
    const int red = runThrough(image, board.middleOf(1800, 2640, 360), reddish);
    const int black = runThrough(image, board.middleOf(1800, 2640, 960), dark);
    EXPECT_NEAR(black, 5 * 15 * board.k, 2);
    EXPECT_NEAR(red, 2.0 * black, 3);
}

// Long names and a long title on paper: each drawn whole at the size that just fits it, down to
// 6 points on the page, and cut only where even that is too large.
TEST_F(BoardPrintLinuxOnly, LongNamesAndTheTitleShrinkToSixPointsOnThePageBeforeTheyAreCut) {
    std::vector<QString> names = {
        QString::fromUtf8("寿限無寿限無五劫の擦り切れ"),
        QString::fromUtf8("アントニオ・ロドリゲス・ジュニア"),
        QString::fromUtf8("一二三四五六七八九十一二三四五六"),
        QStringLiteral("Dwayne Johnson-Takahashi"),
    };
    const QString filler = QString::fromUtf8("山田花子太郎一郎次郎三郎四郎");
    for (int i = 1; names.size() < 32; ++i) {
        QString wide;
        for (const QChar digit : QString::number(i))
            wide += QChar(0xFF10 + digit.digitValue());
        const QString start = wide + QString::fromUtf8("号");
        names.push_back(start + filler.left(10 + i % 7 - static_cast<int>(start.size())));
    }
    const QString title = QString::fromUtf8("第１回全日本オープン選手権大会") +
                          QString::fromUtf8("春季東京地区予選決勝トーナメント") +
                          QString::fromUtf8("記念特別招待試合一二三");
    ASSERT_EQ(title.size(), 42);
    const double fullName = board_->Label1(0).font().size, fullTitle = board_->title.font().size;
    for (int i = 0; i < 32; ++i)
        board_->Label1(i).setCaption(qtforms::utf8(names[static_cast<std::size_t>(i)]));
    board_->title.setCaption(qtforms::utf8(title));

    // The labels' fonts, measured finely: advances in points at a given size on the page.
    const QFont nameFont = desktop_->widgetFor(board_->Label1(0))->font();
    const QFont titleFont = desktop_->widgetFor(board_->title)->font();
    QImage fine(1, 1, QImage::Format_RGB32);
    fine.setDotsPerMeterX(47244);  // 1200 dots per inch
    fine.setDotsPerMeterY(47244);
    const auto advance = [&](QFont font, const QString& text, double points) {
        font.setPointSizeF(points);
        return QFontMetricsF(font, &fine).horizontalAdvance(text) * 72 / 1200;
    };
    // Inside their borders, in points of the content box.
    const double nameWidth = (1575 - 60) / 20.0;
    const double titleWidth = (9360 - 75 - 5910 - 60) / 20.0;

    using enum QPageSize::PageSizeId;
    const struct {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        bool allWhole;
    } papers[] = {
        {A4, QPageLayout::Landscape, false},
        {A4, QPageLayout::Portrait, false},
        {A3, QPageLayout::Landscape, true},
        {A3, QPageLayout::Portrait, false},
    };
    for (const auto& paper : papers) {
        const QSizeF page = QPageSize(paper.paper).size(QPageSize::Point);
        const QSizeF sheet = paper.orientation == QPageLayout::Landscape ? page.transposed() : page;
        SCOPED_TRACE(testing::Message() << sheet.width() << " x " << sheet.height());
        // Points of the page per point of the content box, within the 10-point margins.
        const double k = std::min((sheet.width() - 20) / (kContentWidth / 20),
                                  (sheet.height() - 20) / (kContentHeight / 20));
        const std::vector<Word> captions =
            captionsOf(print(board_->mnuprint, "long.pdf", paper.paper, paper.orientation));

        std::vector<std::pair<QString, bool>> expected;
        for (const QString& n : names)
            expected.emplace_back(n, false);
        expected.emplace_back(title, true);
        for (const auto& [text, isTitle] : expected) {
            const QString wanted = withoutSpaces(text);
            SCOPED_TRACE(text.toStdString());
            const Word* found = nullptr;
            for (const Word& c : captions)
                if (c.text == wanted || (c.text.endsWith(QChar(0x2026)) && c.text.size() > 1 &&
                                         wanted.startsWith(c.text.chopped(1))))
                    found = &c;
            ASSERT_NE(found, nullptr) << "nothing of it on the page";
            const QFont& font = isTitle ? titleFont : nameFont;
            const double room = (isTitle ? titleWidth : nameWidth) * k;
            const double full = (isTitle ? fullTitle : fullName) * k;
            const double size = found->bottom - found->top;
            const bool fitsAtSix = advance(font, text, 6) <= room;
            EXPECT_GE(size, 6 - 0.05) << "never smaller than 6 points";
            EXPECT_LE(size, full + 0.05);
            if (paper.allWhole) {
                EXPECT_EQ(found->text, wanted);
            }
            if (!fitsAtSix) {
                EXPECT_NE(found->text, wanted) << "cut rather than drawn too small";
                EXPECT_NEAR(size, 6, 0.05);
                continue;
            }
            EXPECT_EQ(found->text, wanted) << "whole: it fits at " << size << " points";
            if (size < full - 0.05) {
                EXPECT_GT(advance(font, text, size + 0.5), room) << "no smaller than it must be";
            }
        }
    }
}

// The title at its full width, and the right half's first match played under its right end:
// the connector, twice as wide on white paper, shows whole beside the title's border.
TEST_F(BoardPrintLinuxOnly, WithoutTheBackgroundTheTitleBoxLeavesTheWiderRedLineClear) {
    board_->title.setCaption(std::string(60, 'W'));
    const BoardOnImage board = boardOnPage(300);
    QTest::mousePress(desktop_->widgetFor(board_->Label1(16)), Qt::LeftButton);
    const QImage image = page(print(board_->mnuprintplain, "plain.pdf"), 300);
    // The half line runs down x 9360 from the slot's middle, 10 pixels wide at 15 twips each;
    // the title's box ends at y 465.
    int notRed = 0, seen = 0;
    for (int y = 440; y <= 460; y += 5)
        for (int x = 9360 - 65; x <= 9360 + 65; x += 5) {
            ++seen;
            notRed += !reddish(image.pixel(
                QPointF(board.origin.x() + x * board.k, board.origin.y() + y * board.k).toPoint()));
        }
    EXPECT_EQ(notRed, 0) << "of " << seen;
}

TEST_F(BoardPrint, TheDialogProposesTheTitleAsAPdfInTheWorkingDirectory) {
    board_->title.setCaption("春/秋 Cup 2.0");
    print(board_->mnuprint, "a.pdf");
    board_->title.setCaption("");
    print(board_->mnuprintplain, "b.pdf");
    ASSERT_EQ(desktop_->printQuestions.size(), 2u);
    // This system has no printer of its own.
    EXPECT_EQ(desktop_->printQuestions[0].proposedFile,
              programPath(dir_ / utf8Path("春_秋 Cup 2.0.pdf")));
    EXPECT_EQ(desktop_->printQuestions[0].look, forms::PrintLook::AsShown);
    EXPECT_EQ(desktop_->printQuestions[1].proposedFile,
              programPath(dir_ / utf8Path("トーナメント表.pdf")));
}

TEST_F(BoardPrint, ACancelledPrintPrintsNothing) {
    desktop_->queuePrintFile("");
    board_->mnuprint.click();
    EXPECT_EQ(desktop_->printRequests, 1);
    EXPECT_TRUE(desktop_->boxes.empty());
}

}  // namespace vornak
