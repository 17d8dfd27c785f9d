#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>

#include "common/qt/convert.h"
#include "tests/common/qt/bound_form.h"

namespace {

class LayoutFaces : public Bound {
  protected:
    void SetUp() override {
        Bound::SetUp();
        open();
    }
};

}  // namespace

// The layouts' faces are the ones they name; where one is missing, as under Wine, which has only
// IPA P Gothic, the gothic faces follow in order. A control that names none has them too.
TEST_F(LayoutFaces, LayoutFontsAreTheNamedFacesThenTheGothicChain) {
    const QStringList chain{"ＭＳ Ｐゴシック", "IPAPGothic", "Meiryo", "Yu Gothic"};
    const QFont font = widget(form->Command1)->font();
    EXPECT_EQ(font.families(), chain);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic");
    const QFont plain = widget(form->Text1)->font();
    EXPECT_EQ(plain.families(), chain);
    EXPECT_EQ(QFontInfo(plain).family(), "IPAPGothic");

    const QFont title = qtforms::qFont({"ＨＧｺﾞｼｯｸE-PRO", 24.0, true, false, 128});
    EXPECT_EQ(title.families(), QStringList{"ＨＧｺﾞｼｯｸE-PRO"} + chain);
    EXPECT_EQ(QFontInfo(title).family(), "IPAPGothic");
}
