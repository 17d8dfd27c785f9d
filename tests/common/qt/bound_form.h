#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "common/forms/window.h"
#include "common/qt/qt_desktop.h"
#include "tests/support/counting_desktop.h"
#include "tests/support/temp_dir.h"

// A window with one control of each kind; every event it raises is counted.
class FormQ : public forms::Window {
  public:
    struct Options {
        bool maximised = false;
        bool timer = false;  // Timer1 enabled from the start
    };
    FormQ(forms::Desktop& desktop, const std::string& picture, Options options);

    forms::Label Label1, Label2, Label3;
    forms::TextBox Text1, Text2;
    forms::ListBox List1;
    forms::FileList File1;
    forms::CheckBox Check1;
    forms::Button Command1;
    forms::Line Line1;
    forms::Shape Shape1;
    forms::Picture Image1, Image2;
    forms::MenuItem mnufile, mnuopen, mnugrid, mnureturn;
    forms::Timer Timer1;

    std::map<std::string, int> events;         // "Label1.MouseDown", "Text1.Change", ...
    std::vector<std::vector<int>> mouseDowns;  // button, shift, x, y
    std::vector<int> keys;
    int widthAtFirstTick = -1;
};

// Pixel colours of the test picture: left half, right half.
inline const QColor kPictureLeft(0x30, 0xF0, 0x90);
inline const QColor kPictureRight(0xC0, 0x0F, 0xFF);

// An open, shown FormQ on a QtDesktop, in a fresh working directory.
class Bound : public InTempDir {
  protected:
    void SetUp() override;
    void TearDown() override;
    void open(FormQ::Options options = {});

    QWidget* widget(const forms::Control& c) const { return desktop->widgetFor(c); }
    template <class W>
    W* widgetAs(const forms::Control& c) const {
        return dynamic_cast<W*>(widget(c));
    }
    QWidget* client() const { return desktop->clientArea(*form); }
    QWidget* top() const { return desktop->windowWidget(*form); }
    QImage grabClient() const;
    // Where a control sits in the client area, in pixels.
    QRect placeOf(const forms::Control& c) const;

    std::string picture;
    std::unique_ptr<CountingDesktop> desktop;
    std::unique_ptr<FormQ> form;
};

// Plays the person at the next modal box: waits for it to show, then hands it over.
void atNextBox(std::function<void(QWidget*)> answer);

// Deletes what deleteLater left.
void flushDeletes();
