#pragma once

#include <QObject>
#include <QPalette>

#include "common/forms/control.h"
#include "common/qt/twips.h"

class QAction;
class QTimer;
class QWidget;

namespace qtforms {

// Keeps one control model and its Qt counterpart in step. The model repaints the widget
// through sync(), with the widget's signals blocked; user changes go into the model.
class ControlBinding : public QObject {
  public:
    ControlBinding(forms::Control& model, Twips twips, QObject* parent);
    ~ControlBinding() override;

    // Starts listening to the model and paints the widget from it.
    void attach();
    // Stops listening; from now on nothing reaches the model.
    void detach();

    forms::Control* model() const { return model_; }
    virtual QWidget* widget() const { return nullptr; }
    virtual QAction* action() const { return nullptr; }
    virtual QTimer* timer() const { return nullptr; }

    // Paints from the model again, with signals blocked.
    void refresh();
    // Places and paints at another scale from now on.
    void setTwips(Twips twips);

  protected:
    virtual void sync() = 0;
    // A binding whose kind of model tells more than that it changed takes those notices here
    // when it starts listening, and lets go of them with `listening` false; its destructor must
    // detach() itself, as the base's cannot reach this.
    virtual void listenToModel(bool /*listening*/) {}
    // The model is no longer listened to or is gone.
    virtual void released() {}
    virtual QObject* signalSource() const;
    template <class Model>
    Model* as() const {
        return static_cast<Model*>(model_);
    }
    // Geometry in pixels, visibility, enabled state and font of a child widget.
    void syncPlacement(QWidget* widget) const;
    void syncFont(QWidget* widget) const;
    // False for a binding that only paints a picture of the model: it neither listens to
    // the model nor writes measured sizes into it.
    bool attached() const { return attached_; }

    Twips twips_;

  private:
    void syncAccessibleName(QWidget* widget) const;

    forms::Control* model_;
    bool attached_ = false;
};

// Each setter touches the widget only when the value differs.
void setColourRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
void setShown(QWidget* widget, bool shown);

}  // namespace qtforms
