#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <optional>

#include "tests/common/qt/bound_form.h"
#include "tests/support/drawn_text.h"

using namespace forms;

namespace {

class LayoutFaces : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        open();
    }
};

// What the windows' captions hold: names in kanji, kana and Latin letters, full-width digits,
// half-width kana with their voiced marks.
const QString kCaptions = QString::fromUtf8(
    "登録 高橋ゴンザレス健太郎 ジョン・スミス・ジュニア Christopher Baba 第１回全日本オープン選手"
    "権大会 2027年1月2日 ｶｰﾄﾞ ﾃﾞｰﾀ");

}  // namespace

// Each face a layout names, and the default of a control that names none, draws every caption
// in one face, with a real glyph for each character, its kana proportional as in the face the
// layouts were drawn with, at the layout's size, and heavier where the layout says bold.
TEST_F(LayoutFaces, CaptionsShowInOneFaceAtTheLayoutsSizeAndWeight) {
    const struct {
        const char* what;
        Control& control;
        std::optional<Font> font;  // set on the model first
        double points;
        bool bold;
    } cases[] = {
        {"the layouts' gothic, bold", form->Command1, std::nullopt, 9.0, true},
        {"the layouts' gothic, larger", form->Label2, std::nullopt, 14.25, true},
        {"the layouts' gothic, plain", form->Label3,
         Font{"ＭＳ Ｐゴシック", 9.0, false, false, 128}, 9.0, false},
        {"no face named", form->Text1, std::nullopt, 9.0, false},
        {"the title's face", form->Label1, Font{"ＨＧｺﾞｼｯｸE-PRO", 24.0, true, false, 128}, 24.0,
         true},
    };
    const double dpi = desktop->twipsOf(*form).dpiY;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.font)
            c.control.setFont(*c.font);
        const QFont font = widget(c.control)->font();
        EXPECT_EQ(charactersWithoutGlyph(kCaptions, font).toStdString(), "");
        const QList<QGlyphRun> runs = glyphRunsOf(kCaptions, font);
        ASSERT_EQ(runs.size(), 1) << "another face would be searched for and mixed in";
        EXPECT_NEAR(runs.front().rawFont().pixelSize(), c.points * dpi / 72, 0.01);

        const QFontMetricsF metrics(font);
        EXPECT_LT(metrics.horizontalAdvance(QString::fromUtf8("ッ")),
                  0.8 * metrics.horizontalAdvance(QString::fromUtf8("登")));

        QFont otherWeight = font;
        otherWeight.setBold(!c.bold);
        const int ink = inkOf(kCaptions, font);
        const int otherInk = inkOf(kCaptions, otherWeight);
        if (c.bold)
            EXPECT_GT(ink, otherInk * 1.1);
        else
            EXPECT_LT(ink * 1.1, otherInk);
    }
}
