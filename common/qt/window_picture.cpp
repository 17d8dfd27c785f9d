/*
 * Paints a forms window that is never shown, either into an image or onto one page. Both ways
 * first build an OffscreenWindow, whose bindings fill a client area with the window's controls.
 * For an image the client area renders itself whole; for a page the layers are painted one by one,
 * from the background through surface and figures to the controls, so that captions stay text. A
 * PDF with a file name is painted into memory and only then put in place of the old file.
 */
#include "common/qt/window_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <algorithm>
#include <utility>

#include "common/forms/content_box.h"
#include "common/forms/controls.h"
#include "common/qt/client_area.h"
#include "common/qt/control_binding.h"
#include "common/qt/images.h"
#include "common/qt/label_binding.h"
#include "common/qt/window_binding.h"
#include "common/safe_file.h"

namespace qtforms {

OffscreenWindow::OffscreenWindow(forms::Window& window, Twips twips, LabelLook labels)
    : client_(std::make_unique<ClientArea>(twips, nullptr)) {
    client_->setWindow(&window);
    client_->setLabelLook(labels);
    const forms::ContentBox box = forms::contentBox(window);
    client_->resize(twips.x(box.width), twips.y(box.height));
    for (forms::Control* c : window.controls()) {
        // A timer gets no widget, so nothing of it reaches the picture.
        if (c->kind() == forms::Kind::Timer)
            continue;
        if (ControlBinding* b = bindControl(*c, twips, client_.get(), nullptr)) {
            b->refresh();
            bindings_.emplace_back(b);
        }
    }
}

// Defined here, where ClientArea and ControlBinding are complete types, as the unique_ptr members
// need. The bindings go before the client area, in reverse order of declaration.
OffscreenWindow::~OffscreenWindow() = default;

QImage windowPicture(forms::Window& window) {
    if (forms::contentBox(window).empty())
        return {};
    // The scale goes into the twips, so the widgets are laid out larger and no finished image is
    // stretched.
    OffscreenWindow shown(window, Twips{}.scaled(kPictureScale), LabelLook::Picture);
    QImage picture(shown.client().size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    shown.client().render(&picture);
    return picture;
}

bool printsToFile(const QString& name, const QString& makeAndModel) {
    // An empty name means there is no default printer, which counts as printing to a file. The
    // match is on any part of the name, in either case.
    return name.isEmpty() || name.contains("pdf", Qt::CaseInsensitive) ||
           makeAndModel.contains("pdf", Qt::CaseInsensitive);
}

namespace {

// The surface's pictures as they are; over the white that a wallpaper is painted on, this is
// what ANDing them shows. A picture painted on a grid of its own size is tiled once over the
// cells it covers.
void paintSurface(QPainter& p, const forms::Window& window, const Twips& twips, const QRect& box) {
    // Places are gathered for each picture, since only all of them together can tell whether they
    // form a grid.
    std::vector<std::pair<const forms::Picture*, std::vector<QPoint>>> pictures;
    for (const forms::Window::PaintedPicture& painted : window.surface()) {
        auto it = std::find_if(pictures.begin(), pictures.end(),
                               [&](const auto& entry) { return entry.first == painted.picture; });
        if (it == pictures.end())
            it = pictures.insert(pictures.end(), {painted.picture, {}});
        it->second.emplace_back(twips.x(painted.x), twips.y(painted.y));
    }
    for (const auto& [picture, places] : pictures) {
        const QImage& image = imageNamed(picture->image());
        const QSize cell(twips.x(picture->width()), twips.y(picture->height()));
        // An empty cell must not go further: its width and height are divisors below.
        if (image.isNull() || cell.isEmpty())
            continue;
        const QPixmap tile = QPixmap::fromImage(image.size() == cell ? image : image.scaled(cell));
        QRect covered;
        for (const QPoint& at : places)
            covered |= QRect(at, cell);
        const QPoint origin = places.front();
        // A grid has each place a whole number of cells from the first, and as many places as the
        // covered rectangle has cells. With 10 by 10 cells at (0,0), (10,0), (0,10) and (10,10),
        // 20 by 20 is covered and 2 * 2 matches the 4 places; without the last, the same area is
        // covered by 3 places, and they are drawn one by one.
        const bool grid =
            std::all_of(places.begin(), places.end(),
                        [&](const QPoint& at) {
                            return (at.x() - origin.x()) % cell.width() == 0 &&
                                   (at.y() - origin.y()) % cell.height() == 0;
                        }) &&
            static_cast<qsizetype>(places.size()) ==
                qsizetype(covered.width() / cell.width()) * (covered.height() / cell.height());
        if (!grid) {
            for (const QPoint& at : places)
                p.drawPixmap(at, tile);
            continue;
        }
        const QRect shown = covered & box;
        const QPoint into = shown.topLeft() - covered.topLeft();
        // The offset keeps the tiles in step when the box cuts off the start. If the covered area
        // starts at x = -15 with cells 10 wide, the box's edge at 0 lies 15 in, so tiling starts 5
        // pixels into a tile.
        p.drawTiledPixmap(shown, tile, QPoint(into.x() % cell.width(), into.y() % cell.height()));
    }
}

bool paintPage(QPagedPaintDevice& printer, forms::Window& window, forms::PrintLook look) {
    const forms::ContentBox box = forms::contentBox(window);
    if (box.empty())
        return false;
    // Laid out at the plain scale; the painter does the enlarging, so text and lines are drawn at
    // the printer's own resolution.
    const Twips twips;
    const bool onWhite = look == forms::PrintLook::NoBackground;
    const LabelLook labels = onWhite ? LabelLook::PrintOnWhite : LabelLook::Print;
    OffscreenWindow shown(window, twips, labels);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRect area = p.viewport();
    const QRect content(QPoint(0, 0), shown.client().size());
    // The smaller ratio, so that both sides fit. Content of 800 by 600 on an area of 4000 by 1800
    // gives 5 and 3; at 3 it is 2400 wide, and 800 is left free on either side.
    const qreal scale =
        std::min(area.width() / qreal(content.width()), area.height() / qreal(content.height()));
    p.translate(area.x() + (area.width() - content.width() * scale) / 2,
                area.y() + (area.height() - content.height() * scale) / 2);
    p.scale(scale, scale);
    // Set after the scaling, so it is in content units; a control reaching past the box does not
    // spill into the margins.
    p.setClipRect(content);

    if (onWhite) {
        p.fillRect(content, Qt::white);
    } else {
        p.fillRect(content, qColour(window.backColour()));
        paintSurface(p, window, twips, content);
    }
    paintFigures(p, window, twips, onWhite ? Figures::OnWhite : Figures::AsShown);
    // Children come in stacking order, lowest first, so overlapping controls cover each other as
    // in a window.
    for (QObject* child : shown.client().children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // isVisible() would not do here: it is false for every child of a client area that is
        // never shown.
        if (!widget || widget->isHidden())
            continue;
        auto* label = dynamic_cast<LabelWidget*>(widget);
        if (!label) {
            widget->render(&p, widget->pos());
            continue;
        }
        paintLabel(p, *label, {labels, label->pos(), false, false});
    }
    return p.end();
}

}  // namespace

bool printWindow(QPrinter& printer, forms::Window& window, forms::PrintLook look) {
    // A paper printer, or a PDF without a file name, is painted on directly.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return paintPage(printer, window, look);
    // The file is made in memory and replaces the old one whole, so that a write that fails part
    // way (a full disk, a size limit) is told and leaves the old file as it was.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&buffer);
    // Resolution and layout must be set before painting, as paintPage fits the content to the page
    // it finds.
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName());
    // paintPage has ended its painter by the time it returns true, so the PDF is complete; on
    // failure the old file has not been touched.
    if (!paintPage(writer, window, look))
        return false;
    buffer.close();
    return replaceFile(printer.outputFileName().toStdString(),
                       std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace qtforms
