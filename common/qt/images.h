#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace qtforms {

// The picture at a resource path or file name; a null image when it is missing.
QImage readImage(const QString& name);
// The same, loaded once.
const QImage& imageNamed(const std::string& name);

}  // namespace qtforms
