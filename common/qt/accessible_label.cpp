/*
 * Presents a LabelWidget to assistive technology with a role and actions that depend on whether it
 * takes presses at that moment. The factory wraps the widget, one table ties action names to mouse
 * buttons and texts, and doAction passes the button on to the widget.
 */
#include "common/qt/accessible_label.h"

#include <QAccessibleWidget>
#include <array>

#include "common/qt/label_binding.h"

namespace qtforms {

namespace {

struct Press {
    QString action;
    Qt::MouseButton button;
    const char* name;
    const char* description;
};

// Built at the first call and kept until the program ends, because press() hands out pointers into
// it.
const std::array<Press, 2>& presses() {
    static const std::array<Press, 2> all{{
        {QAccessibleActionInterface::pressAction(), Qt::LeftButton, "左クリック", "左ボタンで押す"},
        {QStringLiteral("RightPress"), Qt::RightButton, "右クリック", "右ボタンで押す"},
    }};
    return all;
}

class LabelAccessible : public QAccessibleWidget {
  public:
    explicit LabelAccessible(LabelWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // A label that takes presses is pressed like a button, and read out like one: screen
    // readers speak a button's description, never a label's.
    QAccessible::Role role() const override {
        return takesPresses() ? QAccessible::Button : QAccessible::StaticText;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (takesPresses())
            for (const Press& p : presses())
                names << p.action;
        // The label's own actions come before the toolkit's.
        return names + QAccessibleWidget::actionNames();
    }

    QString localizedActionName(const QString& action) const override {
        const Press* p = press(action);
        return p ? QString::fromUtf8(p->name) : QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString& action) const override {
        const Press* p = press(action);
        return p ? QString::fromUtf8(p->description)
                 : QAccessibleWidget::localizedActionDescription(action);
    }

    void doAction(const QString& action) override {
        // A press action on a label that takes no presses falls to the base class, like an unknown
        // name.
        if (const Press* p = press(action); p && takesPresses())
            label()->pressButton(p->button);
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    LabelWidget* label() const { return static_cast<LabelWidget*>(widget()); }
    // Asked anew each time, so role and actions can change during the label's life. The first test
    // keeps an unset callback from being called.
    bool takesPresses() const { return label()->takesPresses && label()->takesPresses(); }
    static const Press* press(const QString& action) {
        for (const Press& p : presses())
            if (p.action == action)
                return &p;
        return nullptr;
    }
};

}  // namespace

QAccessibleInterface* accessibleLabel(const QString& className, QObject* object) {
    // Qt asks with the object's own class name and then with those of its bases, so a derived
    // widget still matches at this class's turn.
    auto* label = className == QLatin1String(LabelWidget::staticMetaObject.className())
                      ? qobject_cast<LabelWidget*>(object)
                      : nullptr;
    return label ? new LabelAccessible(label) : nullptr;
}

}  // namespace qtforms
