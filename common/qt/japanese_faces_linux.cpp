#include "common/qt/japanese_faces.h"

namespace qtforms {

// IPA P Gothic has the metrics of the layouts' face; Noto stands in where it is missing.
QStringList gothicFaces() {
    return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
}

// Named by the installed faces straight away: a name that no font has would cost a search
// through every installed font.
QStringList layoutFaces(const QString&) {
    return gothicFaces();
}

}  // namespace qtforms
