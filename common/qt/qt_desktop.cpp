/*
 * Shows each open window model through a WindowBinding, runs the program's dialogs and builds the
 * widgets of closed windows ahead of time. `windows_` holds the bindings of open windows and
 * `prepared_` those built in advance; opening a window moves its binding from the second to the
 * first, closing it tears the binding down, and the idle timer later builds a fresh one. Both maps
 * hold QPointers, which turn null when a binding is deleted elsewhere, so readers check for null.
 * The timer is single-shot and each step in prepareNext() starts it again, until a pass finds
 * nothing left to do.
 */
#include "common/qt/qt_desktop.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <limits>
#include <utility>

#include "common/qt/accessible_interfaces.h"
#include "common/qt/client_area.h"
#include "common/qt/convert.h"
#include "common/qt/cp932_input.h"
#include "common/qt/images.h"
#include "common/qt/window_binding.h"
#include "common/qt/window_frame.h"
#include "common/qt/window_picture.h"

namespace qtforms {

namespace {

constexpr char kCancelText[] = "キャンセル";
// A closed window is built once nothing has happened for this long, so that the windows on the
// screen have painted first.
constexpr int kQuietMs = 200;
// Between two steps of that work, what came meanwhile goes first.
constexpr int kStepGapMs = 15;

// A window looks the same whether it is the active one or not, so that its activation repaints
// nothing.
void sameLookWhenInactive() {
    QPalette palette = QApplication::palette();
    bool same = true;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        if (palette.brush(QPalette::Inactive, r) != palette.brush(QPalette::Active, r)) {
            palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
            same = false;
        }
    }
    // Setting the application's palette makes the widgets take it up anew, so it is left alone
    // when no role differed.
    if (!same)
        QApplication::setPalette(palette);
}

using Bindings = std::map<const forms::Window*, QPointer<WindowBinding>>;

// When a torn-down window's widgets are deleted: on the event loop's next turn, or at once when
// no turn will come.
enum class Delete { Later, Now };

void tearDown(const QPointer<WindowBinding>& binding, Delete widgets) {
    if (!binding)
        return;
    // Read while the binding is still whole. With Now the widget is deleted directly after the
    // teardown, and Qt drops any deferred deletion still pending for it.
    QWidget* top = binding->topLevel();
    binding->tearDown();
    if (widgets == Delete::Now)
        delete top;
}

// Takes the window out of `bindings` and tears down what showed it; false when it was not there.
bool tearDownBindingOf(Bindings& bindings, const forms::Window& window) {
    const auto it = bindings.find(&window);
    if (it == bindings.end())
        return false;
    // Copied because erasing destroys the map's own pointer. The entry goes before the teardown,
    // so a nested call for the same window finds nothing and returns false.
    QPointer<WindowBinding> binding = it->second;
    bindings.erase(it);
    tearDown(binding, Delete::Later);
    return true;
}

// Empties `bindings` before tearing down, since a window's teardown can open or close others.
void tearDownAll(Bindings& bindings, Delete widgets) {
    // The map that std::exchange returns lives until the loop ends, so changes to `bindings`
    // during a teardown do not disturb the iteration. A binding deleted meanwhile reads as null
    // and is skipped.
    for (const auto& [window, binding] : std::exchange(bindings, {}))
        tearDown(binding, widgets);
}

}  // namespace

QtDesktop::QtDesktop(std::string programName)
    : forms::Desktop(std::move(programName)),
      twips_(Twips::forScreen(QGuiApplication::primaryScreen())),
      inputBoxNotice_(std::make_unique<UnheldNotice>(
          [this](const std::string& message) { messageBox(message); })),
      idle_(new QTimer(QCoreApplication::instance())) {
    idle_->setSingleShot(true);
    QObject::connect(idle_, &QTimer::timeout, [this] { prepareNext(); });
    installFontSubstitutions();
    useJapaneseFacesByDefault();
    sameLookWhenInactive();
    installAccessibleInterfaces();
    if (!QAccessible::isActive())
        askPlainFrame();
    // Without the translation file the toolkit keeps its built-in texts.
    if (toolkitTexts_.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTexts_);
}

QtDesktop::~QtDesktop() {
    // The timer's parent is the application object, which outlives the desktop, and its handler
    // captures `this`; left alive, it could call prepareNext() on a destroyed desktop.
    delete idle_;
    QCoreApplication::removeTranslator(&toolkitTexts_);
    tearDownAll(prepared_, Delete::Now);
    tearDownAll(windows_, Delete::Now);
}

void QtDesktop::beep() {
    QApplication::beep();
}

forms::Answer QtDesktop::showMessage(const std::string& text, forms::Buttons buttons,
                                     const std::string& caption) {
    const auto shown = buttons == forms::Buttons::OkCancel
                           ? QMessageBox::Ok | QMessageBox::Cancel
                           : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(QMessageBox::NoIcon, qText(caption), qText(text), shown,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QString::fromUtf8(kCancelText));
    box.exec();
    // Escape or the close button counts as Cancel when the box has one, and as OK when OK is the
    // only button.
    return box.clickedButton() == box.button(QMessageBox::Ok) ? forms::Answer::Ok
                                                              : forms::Answer::Cancel;
}

// Returns an empty string on Cancel, so a caller cannot tell that from an empty text confirmed
// with OK.
std::string QtDesktop::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& answer) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(qText(title.empty() ? programName() : title));
    dialog.setLabelText(qText(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText(QString::fromUtf8(kCancelText));
    // QInputDialog gives no access to its line edit, so it is looked up among the dialog's
    // children.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // A QLineEdit otherwise stops at 32767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        auto* validator = new Cp932Validator(edit);
        validator->setBaseline(qText(answer));
        validator->refused = [this](const TakenInput& taken) {
            beep();
            inputBoxNotice_->add(taken.unheld);
        };
    }
    dialog.setTextValue(qText(answer));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return utf8(dialog.textValue());
}

std::string QtDesktop::saveFileQuestion(const std::string& proposedName,
                                        const std::string& fileType) {
    const QString proposed = QDir::current().filePath(qText(proposedName));
    // A cancelled dialog gives an empty string, which printRequest() takes as a cancelled print.
    return utf8(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), proposed,
                                             qText(fileType)));
}

forms::PrintOutcome QtDesktop::printRequest(forms::Window& window, forms::PrintLook look,
                                            const std::string& proposedFile) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qText(window.caption()));
    // Comes before either dialog, so that the print dialog opens with these settings and the
    // person's choices there override them.
    preparePrinter(printer, qText(proposedFile));
    if (printsThroughSaveDialog()) {
        const std::string file = saveFileQuestion(proposedFile, "PDF (*.pdf)");
        if (file.empty())
            return forms::PrintOutcome::Cancelled;
        // Set outright, so that a file name without the .pdf ending still gets a PDF.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(qText(file));
    } else {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return forms::PrintOutcome::Cancelled;
    }
    return printWindow(printer, window, look) ? forms::PrintOutcome::Printed
                                              : forms::PrintOutcome::Failed;
}

std::string QtDesktop::windowPicture(forms::Window& window) {
    // The qualified name is needed: inside the class, the plain one would find this method instead
    // of the free function. The result holds raw PNG bytes, not text, and is empty on any failure.
    const QImage picture = qtforms::windowPicture(window);
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return png.toStdString();
}

void QtDesktop::setFocus(forms::Control& control) {
    if (QWidget* w = widgetFor(control))
        w->setFocus(Qt::OtherFocusReason);
}

void QtDesktop::announce(const std::string& text) {
    // The window in front, else the one holding the focus, else any shown.
    WindowBinding* told = nullptr;
    // The first shown window is only noted while the search goes on. With A, B and C shown and B
    // active, A is noted first, then B replaces it and ends the loop. The map is ordered by
    // address, so the fallback follows no order of opening.
    for (const auto& [window, binding] : windows_) {
        if (!binding || !binding->topLevel()->isVisible())
            continue;
        QWidget* top = binding->topLevel();
        if (top == QApplication::activeWindow() ||
            (QApplication::focusWidget() && top->isAncestorOf(QApplication::focusWidget()))) {
            told = binding;
            break;
        }
        if (!told)
            told = binding;
    }
    if (told)
        told->announce(qText(text));
}

void QtDesktop::end() {
    // Deletion is deferred, so that a widget whose own handler led here is not destroyed beneath
    // it. Prepared windows stay until the destructor.
    tearDownAll(windows_, Delete::Later);
    QCoreApplication::quit();
}

void QtDesktop::callLater(int milliseconds, std::function<void()> work) {
    // With the application object as context, work still waiting when that object goes is dropped.
    // The precise timer avoids the few percent by which Qt's default coarse timer may be off.
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer,
                       QCoreApplication::instance(), std::move(work));
}

void QtDesktop::windowMade(forms::Window& window) {
    // Kept as a bare pointer that prepareNext() follows, so windowGone() has to take it out again.
    made_.push_back(&window);
    prepareLater(kQuietMs);
}

void QtDesktop::windowOpened(forms::Window& window) {
    // A window opened again while still shown gets a new binding, so the old one is torn down
    // first.
    if (WindowBinding* old = bindingOf(&window))
        old->tearDown();
    const auto ready = prepared_.find(&window);
    QPointer<WindowBinding> binding = ready == prepared_.end() ? nullptr : ready->second;
    if (ready != prepared_.end())
        prepared_.erase(ready);
    // A prepared binding is used even if only its first step was done. A missing entry, or one
    // whose binding has been deleted, leads to building the widgets now.
    windows_[&window] = binding ? binding.data() : WindowBinding::open(window, twips_);
    prepareLater(kQuietMs);
}

void QtDesktop::windowRaised(forms::Window& window) {
    if (WindowBinding* b = bindingOf(&window))
        b->raise();
    prepareLater(kQuietMs);
}

void QtDesktop::windowClosed(forms::Window& window) {
    // The closed window is still in `made_`, so after the quiet time its widgets are built again
    // for the next opening.
    if (tearDownBindingOf(windows_, window))
        prepareLater(kQuietMs);
}

void QtDesktop::windowGone(forms::Window& window) {
    // Both containers know the window by its address, so neither may keep it once the window is
    // destroyed.
    std::erase(made_, &window);
    tearDownBindingOf(prepared_, window);
}

void QtDesktop::useIconLater(QStringList files) {
    iconFiles_ = std::move(files);
    prepareLater(kQuietMs);
}

void QtDesktop::prepareLater(int milliseconds) {
    // Each event that shows, opens or closes a window puts the work off again.
    if (!made_.empty() || !iconFiles_.isEmpty())
        idle_->start(milliseconds);
}

// One step: the icon, a window's widgets, or the size and the fonts of one already built.
void QtDesktop::prepareNext() {
    if (!iconFiles_.isEmpty()) {
        QIcon icon;
        // Emptying the list here lets the next step go on to the windows. Each file adds its own
        // pixmap, from which Qt picks by size.
        for (const QString& file : std::exchange(iconFiles_, {}))
            icon.addPixmap(QPixmap::fromImage(readImage(file)));
        QApplication::setWindowIcon(icon);
        idle_->start(kStepGapMs);
        return;
    }
    // A closed window takes two steps: one pass builds its binding, and the next, 15 ms later,
    // finishes it. Once it is ready, later passes skip it, and a pass that skips every window
    // leaves the timer stopped.
    for (forms::Window* window : made_) {
        if (window->isOpen())
            continue;
        const auto it = prepared_.find(window);
        if (it == prepared_.end() || !it->second) {
            // Comes before the build, so that the widgets are made from the model as this call
            // leaves it.
            window->forgetClosedContent();
            prepared_[window] = WindowBinding::open(*window, twips_);
        } else if (!it->second->readyToShow()) {
            it->second->finishPreparing();
        } else {
            continue;
        }
        // Returning after one step lets waiting events run, and the loop never goes on over a
        // `made_` that the step may have changed.
        idle_->start(kStepGapMs);
        return;
    }
}

WindowBinding* QtDesktop::bindingOf(const forms::Window* window) const {
    const auto it = windows_.find(window);
    // Only open windows are searched, so the lookups below find nothing for a closed window even
    // when its widgets are already prepared.
    return it == windows_.end() ? nullptr : it->second.data();
}

ControlBinding* QtDesktop::bindingFor(const forms::Control& control) const {
    WindowBinding* window = bindingOf(control.parentWindow());
    return window ? window->bindingFor(control) : nullptr;
}

QWidget* QtDesktop::windowWidget(const forms::Window& window) const {
    WindowBinding* b = bindingOf(&window);
    return b ? b->topLevel() : nullptr;
}

QWidget* QtDesktop::clientArea(const forms::Window& window) const {
    WindowBinding* b = bindingOf(&window);
    return b ? b->clientArea() : nullptr;
}

QWidget* QtDesktop::widgetFor(const forms::Control& control) const {
    // A window is itself a control but is shown by its top-level widget, so it is sorted out
    // before the search among a window's controls.
    if (const auto* window = dynamic_cast<const forms::Window*>(&control))
        return windowWidget(*window);
    ControlBinding* b = bindingFor(control);
    return b ? b->widget() : nullptr;
}

Twips QtDesktop::twipsOf(const forms::Window& window) const {
    WindowBinding* b = bindingOf(&window);
    // A window that is not open has no fit yet, so the screen's plain twips are given.
    return b ? b->controlTwips() : twips_;
}

QAction* QtDesktop::actionFor(const forms::MenuItem& item) const {
    ControlBinding* b = bindingFor(item);
    return b ? b->action() : nullptr;
}

QTimer* QtDesktop::timerFor(const forms::Timer& timer) const {
    ControlBinding* b = bindingFor(timer);
    return b ? b->timer() : nullptr;
}

}  // namespace qtforms
