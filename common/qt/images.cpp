#include "common/qt/images.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QString>

namespace qtforms {

// Read first as its name says, so that no image plug-in is loaded to guess what a built-in
// format holds; then by what the file holds.
QImage readImage(const QString& name) {
    QImageReader named(name, QFileInfo(name).suffix().toLatin1());
    named.setAutoDetectImageFormat(false);
    QImage image = named.read();
    if (image.isNull())
        image = QImageReader(name).read();
    return image;
}

const QImage& imageNamed(const std::string& name) {
    static QHash<QString, QImage> cache;
    const QString key = QString::fromStdString(name);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage image = readImage(key);
        if (!image.isNull())
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        it = cache.insert(key, image);
    }
    return it.value();
}

}  // namespace qtforms
