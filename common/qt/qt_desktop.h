#pragma once

#include <QPointer>
#include <QStringList>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "common/forms/desktop.h"
#include "common/qt/twips.h"

class QAction;
class QTimer;
class QWidget;

namespace qtforms {

class ControlBinding;
class UnheldNotice;
class WindowBinding;

// The desktop of a Qt Widgets program: one top-level widget for each open window model.
// Needs a QApplication that outlives it.
//
// It keeps every closed window it knows ready: once nothing has happened for a while, it builds
// and sizes the widgets of each closed window, one step at a time, so that opening one only
// runs its opening steps and shows it; after each close it does so again, until the window is
// destroyed. Nothing of the window's own (its Load, its files) runs ahead.
class QtDesktop : public forms::Desktop {
  public:
    explicit QtDesktop(std::string programName);
    ~QtDesktop() override;

    void beep() override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& answer) override;
    void setFocus(forms::Control& control) override;
    void announce(const std::string& text) override;
    std::string saveFileQuestion(const std::string& proposedName,
                                 const std::string& fileType) override;
    forms::PrintOutcome printRequest(forms::Window& window, forms::PrintLook look,
                                     const std::string& proposedFile) override;
    std::string windowPicture(forms::Window& window) override;
    void end() override;
    void callLater(int milliseconds, std::function<void()> work) override;

    void windowMade(forms::Window& window) override;
    void windowOpened(forms::Window& window) override;
    void windowRaised(forms::Window& window) override;
    void windowClosed(forms::Window& window) override;
    void windowGone(forms::Window& window) override;

    // The program's icon, from these image files, read once the first window has painted:
    // decoding it first would hold that picture back.
    void useIconLater(QStringList files);

    // What an open window's models are shown by; null when the window is not open or the
    // control has no such counterpart (lines and shapes are painted by the client area).
    QWidget* windowWidget(const forms::Window& window) const;
    QWidget* clientArea(const forms::Window& window) const;
    QWidget* widgetFor(const forms::Control& control) const;
    QAction* actionFor(const forms::MenuItem& item) const;
    QTimer* timerFor(const forms::Timer& timer) const;

    // Where an open window's controls are placed: the screen's twips times its fit.
    Twips twipsOf(const forms::Window& window) const;

  protected:
    forms::Answer showMessage(const std::string& text, forms::Buttons buttons,
                              const std::string& caption) override;

  private:
    WindowBinding* bindingOf(const forms::Window* window) const;
    ControlBinding* bindingFor(const forms::Control& control) const;
    // Once nothing has happened for a while, builds the next closed window, a step at a time.
    void prepareLater(int milliseconds);
    void prepareNext();

    Twips twips_;
    QTranslator toolkitTexts_;  // the toolkit's own dialogs in Japanese
    std::unique_ptr<UnheldNotice> inputBoxNotice_;
    std::map<const forms::Window*, QPointer<WindowBinding>> windows_;
    std::vector<forms::Window*> made_;  // every window not yet destroyed, in the order made
    std::map<const forms::Window*, QPointer<WindowBinding>> prepared_;  // of closed windows
    QStringList iconFiles_;
    QTimer* idle_;
};

}  // namespace qtforms
