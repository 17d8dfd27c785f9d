#include "common/qt/window_picture.h"

#include <QPainter>
#include <QPrinter>
#include <memory>
#include <vector>

#include "common/forms/content_box.h"
#include "common/qt/client_area.h"
#include "common/qt/control_binding.h"
#include "common/qt/window_binding.h"

namespace qtforms {

QImage windowPicture(forms::Window& window) {
    const forms::ContentBox box = forms::contentBox(window);
    if (box.empty())
        return {};
    const Twips twips = Twips{}.scaled(kPictureScale);
    // Never shown: the bindings only paint, and they neither listen to nor write the models.
    ClientArea client(twips, nullptr);
    client.setWindow(&window);
    client.resize(twips.x(box.width), twips.y(box.height));
    std::vector<std::unique_ptr<ControlBinding>> bindings;
    for (forms::Control* c : window.controls()) {
        if (c->kind() == forms::Kind::Timer)
            continue;
        if (ControlBinding* b = bindControl(*c, twips, &client, nullptr)) {
            b->refresh();
            bindings.emplace_back(b);
        }
    }
    QImage picture(client.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    client.render(&picture);
    return picture;
}

bool printPicture(QPrinter& printer, const QImage& picture) {
    if (picture.isNull())
        return false;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRect area = p.viewport();
    const QSize size = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - size.width()) / 2,
                       area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture);
    return p.end();
}

}  // namespace qtforms
