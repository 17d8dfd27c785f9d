#include "common/qt/japanese_faces.h"

namespace qtforms {

// Every Japanese Windows has ＭＳ Ｐゴシック. IPA P Gothic has its metrics; Meiryo and Yu Gothic,
// which other Windows have, do not.
QStringList gothicFaces() {
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
            QStringLiteral("Meiryo"), QStringLiteral("Yu Gothic")};
}

// The face the layout names, and where it is missing the gothic faces.
QStringList layoutFaces(const QString& named) {
    QStringList faces = gothicFaces();
    faces.removeAll(named);
    faces.prepend(named);
    return faces;
}

}  // namespace qtforms
