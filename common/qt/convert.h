#pragma once

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QString>
#include <string>

#include "common/colour.h"
#include "common/forms/control.h"

namespace qtforms {

QColor qColour(BasicColour colour);
inline QString qText(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

// What a list row, a label or a title bar shows of a text: the first kShownCharacters
// characters, and an ellipsis when there are more, so that measuring and painting take a
// bounded time however long the text is.
inline constexpr int kShownCharacters = 1000;
QString shownText(const std::string& utf8);

// Multi-line models keep CR LF between lines; widgets keep "\n".
QString fromCrLf(const std::string& text);
std::string toCrLf(const QString& text);

// An empty name keeps the application's families.
QFont qFont(const forms::Font& font);
// The layouts' Japanese face names resolve to fonts the desktop ships.
void installFontSubstitutions();
// Every widget that names no font of its own shows the Japanese gothic faces, in the
// application's default size.
void useJapaneseFacesByDefault();
// The font with the Japanese gothic faces after its own: a kana or kanji found there skips
// the search through every installed font, and the metrics stay those of the font's own face.
QFont withJapaneseFaces(QFont font);

// The horizontal part of a caption's or a text's alignment.
Qt::Alignment alignmentOf(forms::Align align);

// 1 left, 2 right, 4 middle; 0 for any other button.
int mouseButtonCode(Qt::MouseButton button);
// 1 shift, 2 control, 4 alt.
int shiftState(Qt::KeyboardModifiers modifiers);

// A click is a left press and its release inside the widget that took the press.
class LeftClick {
  public:
    void pressed(const QMouseEvent* event);
    // True when this release completes a click inside `area`.
    bool released(const QMouseEvent* event, const QRect& area);

  private:
    bool down_ = false;
};

}  // namespace qtforms
