#pragma once

#include <functional>
#include <string>

namespace forms {

class Control;
class Window;

enum class Buttons { Ok, OkCancel };
enum class Answer { Ok, Cancel };
enum class PrintOutcome { Printed, Cancelled, Failed };
// As the window shows, or on white paper: black captions and lines, its red lines
// kPlainPrintRedWidth times as wide.
enum class PrintLook { AsShown, NoBackground };
inline constexpr int kPlainPrintRedWidth = 2;

// The only way out to the person.
class Desktop {
  public:
    explicit Desktop(std::string programName) : programName_(std::move(programName)) {}
    virtual ~Desktop() = default;

    const std::string& programName() const { return programName_; }

    virtual void beep() = 0;
    // A box without a caption of its own shows the program's name.
    Answer messageBox(const std::string& text, Buttons buttons = Buttons::Ok,
                      const std::string& caption = {}) {
        return showMessage(text, buttons, caption.empty() ? programName_ : caption);
    }
    // The text typed, or the empty text on Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& answer) = 0;
    virtual void setFocus(Control& control) = 0;
    // Tells a screen reader, in the window in front, what a command did where the window shows
    // it otherwise or not at all (a beep, a new state).
    virtual void announce(const std::string& text) { (void)text; }
    // The save dialog, opened in the working directory with `proposedName` filled in and
    // offering files of `fileType` ("PNG (*.png)"). The path picked, or the empty text on
    // Cancel. The person may pick any folder.
    virtual std::string saveFileQuestion(const std::string& proposedName,
                                         const std::string& fileType) {
        (void)proposedName, (void)fileType;
        return {};
    }
    // The print dialog, A4 landscape at first. Without a printer of its own the system prints
    // to a PDF file: the dialog then proposes `proposedFile` in the working directory. On OK the
    // window's content box (see content_box.h) goes on one page of the paper chosen, fitted
    // within its margins and centred.
    virtual PrintOutcome printRequest(Window& window, PrintLook look,
                                      const std::string& proposedFile) {
        (void)window, (void)look, (void)proposedFile;
        return PrintOutcome::Cancelled;
    }
    // The window's content box (see content_box.h) drawn off screen at 2 pixels per 15 twips,
    // whatever the window's size, as PNG bytes; empty when it cannot be drawn.
    virtual std::string windowPicture(Window& window) {
        (void)window;
        return {};
    }
    // Closes every window at once and ends the program.
    virtual void end() = 0;

    // Runs `work` once, `milliseconds` from now, between two events. For the program's own
    // background work, such as the recovery store's writes; a window's timers are controls.
    // A desktop without a clock never runs it.
    virtual void callLater(int milliseconds, std::function<void()> work) {
        (void)milliseconds, (void)work;
    }

    // Windows report here when they are made (before their controls exist, so nothing of the
    // window may be read then), when they open (before their Load runs), come to the front and
    // close, and when they are destroyed, open or not.
    virtual void windowMade(Window&) {}
    virtual void windowOpened(Window&) {}
    virtual void windowRaised(Window&) {}
    virtual void windowClosed(Window&) {}
    virtual void windowGone(Window&) {}

  protected:
    virtual Answer showMessage(const std::string& text, Buttons buttons,
                               const std::string& caption) = 0;

  private:
    std::string programName_;
};

}  // namespace forms
