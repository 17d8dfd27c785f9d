#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

// How a text in a font comes out on the screen: the runs of glyphs Qt draws, each from one face.

inline QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The characters of `text` that show no real glyph: glyph 0, the empty box of a face that lacks
// the character, or a glyph from a face that does not hold it. Spaces are left out.
inline QString charactersWithoutGlyph(const QString& text, const QFont& font) {
    QString missing;
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        if (one.trimmed().isEmpty())
            continue;
        bool drawn = true;
        const QList<QGlyphRun> runs = glyphRunsOf(one, font);
        for (const QGlyphRun& run : runs)
            for (const quint32 glyph : run.glyphIndexes())
                drawn = drawn && glyph != 0 && run.rawFont().supportsCharacter(c);
        if (runs.isEmpty() || !drawn)
            missing += one;
    }
    return missing;
}

// Dark pixels of `text` drawn in black on white in `font`.
inline int inkOf(const QString& text, const QFont& font) {
    QImage image(2400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}
