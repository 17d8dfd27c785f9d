#pragma once

namespace forms {
class Desktop;
class Label;
class TextBox;
}  // namespace forms

namespace zelbrin {

// The picture-name box `haikei` and its caption: the page's background picture is named here.
class PictureNameBox {
  public:
    PictureNameBox(forms::TextBox& haikei, forms::Label& caption)
        : haikei_(haikei), caption_(caption) {}

    // "背景画像": both shown, then the keyboard focus in the box.
    void show(forms::Desktop& desktop);
    // The text stays.
    void hide();
    // Enter hides the box; other keys are typed as usual.
    void keyPress(int keyCode);

  private:
    forms::TextBox& haikei_;
    forms::Label& caption_;
};

}  // namespace zelbrin
