/*
 * Converts between the form model's values and Qt's: colours, UTF-8 text and line ends, fonts,
 * alignment, mouse buttons and modifier keys. installFontSubstitutions() and
 * useJapaneseFacesByDefault() change font settings for the whole application, and qFont() starts
 * from the application's font, so a default set earlier carries over to fonts without a name.
 * LeftClick remembers a press until its release.
 */
#include "common/qt/convert.h"

#include <QApplication>

#include "common/qt/japanese_faces.h"

namespace qtforms {

QColor qColour(BasicColour colour) {
    const BasicColour c = resolveColour(colour);
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QString shownText(const std::string& utf8) {
    int characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character in UTF-8, so "é", two bytes long, counts
        // once.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue;  // inside a character
        // True at the first byte of the character after the limit, so the cut never splits one,
        // and text of exactly kShownCharacters stays whole.
        if (characters++ == kShownCharacters)
            return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(i)) + QChar(0x2026);
    }
    return qText(utf8);
}

QString fromCrLf(const std::string& text) {
    QString s = qText(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string toCrLf(const QString& text) {
    QString s = text;
    // Expects bare \n line ends, as fromCrLf() gives them: an \r\n already in the text would
    // become \r\r\n.
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return utf8(s);
}

namespace {

// The faces the layouts name.
QStringList namedFaces() {
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＨＧｺﾞｼｯｸE-PRO")};
}

}  // namespace

QFont qFont(const forms::Font& font) {
    QFont f = QApplication::font();
    if (const QString name = qText(font.name); namedFaces().contains(name))
        f.setFamilies(layoutFaces(name));
    else if (!font.name.empty())
        f.setFamily(qText(font.name));
    // A size of 0 or less keeps the application's size.
    if (font.size > 0)
        f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

void installFontSubstitutions() {
    static const bool installed = [] {
        for (const QString& named : namedFaces()) {
            QStringList faces = layoutFaces(named);
            faces.removeAll(named);
            QFont::insertSubstitutions(named, faces);
        }
        return true;
    }();
    (void)installed;
}

void useJapaneseFacesByDefault() {
    QFont font = QApplication::font();
    // Setting the application's font notifies its widgets, so an equal list is left alone.
    if (font.families() == gothicFaces())
        return;
    font.setFamilies(gothicFaces());
    QApplication::setFont(font);
}

QFont withJapaneseFaces(QFont font) {
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    // Added at the end, so the font's own families come first and these supply the characters they
    // lack.
    for (const QString& face : gothicFaces())
        if (!families.contains(face))
            families.append(face);
    font.setFamilies(families);
    return font;
}

Qt::Alignment alignmentOf(forms::Align align) {
    switch (align) {
        case forms::Align::Centre:
            return Qt::AlignHCenter;
        case forms::Align::Right:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The bits add up: Shift is 1, Control 2 and Alt 4, so Shift with Alt gives 5.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= 1;
    if (modifiers & Qt::ControlModifier)
        s |= 2;
    if (modifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

void LeftClick::pressed(const QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        down_ = true;
}

bool LeftClick::released(const QMouseEvent* event, const QRect& area) {
    // Another button's release leaves down_ set, so a right click made while the left button is
    // held does not cancel the left click.
    if (event->button() != Qt::LeftButton || !down_)
        return false;
    // Cleared wherever the release falls, so a press dragged out of the area is over and cannot
    // count later.
    down_ = false;
    return area.contains(event->position().toPoint());
}

}  // namespace qtforms
