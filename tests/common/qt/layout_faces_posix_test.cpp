#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>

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

// The layouts' faces, and the default of a control that names none, are the installed gothic
// faces in order.
TEST_F(LayoutFaces, LayoutFontsResolveToInstalledFaces) {
    const QStringList gothic{"IPAPGothic", "Noto Sans CJK JP"};
    const QFont font = widget(form->Command1)->font();
    EXPECT_EQ(font.families(), gothic);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic");
    const QFont plain = widget(form->Text1)->font();
    EXPECT_EQ(plain.families(), gothic);
    EXPECT_EQ(QFontInfo(plain).family(), "IPAPGothic");
}
