#pragma once

#include <QString>
#include <QStringList>

namespace qtforms {

// The Japanese gothic faces that draw the windows, in the order they are looked for: Linux's
// installed ones (japanese_faces_linux.cpp), or Windows' own faces with their stand-ins
// (japanese_faces_windows.cpp).
QStringList gothicFaces();
// The faces that draw a face the layouts name ("ＭＳ Ｐゴシック", "ＨＧｺﾞｼｯｸE-PRO").
QStringList layoutFaces(const QString& named);

}  // namespace qtforms
