#pragma once

#include <QImage>
#include <string>

namespace qtforms {

// The picture at a resource path or file name, loaded once; a null image when it is missing.
const QImage& imageNamed(const std::string& name);

}  // namespace qtforms
