#include "common/qt/images.h"

#include <QHash>
#include <QString>

namespace qtforms {

const QImage& imageNamed(const std::string& name) {
    static QHash<QString, QImage> cache;
    const QString key = QString::fromStdString(name);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage image(key);
        if (!image.isNull())
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        it = cache.insert(key, image);
    }
    return it.value();
}

}  // namespace qtforms
