#include "common/qt/accessible_label.h"

#include <QAccessibleWidget>

#include "common/qt/label_binding.h"

namespace qtforms {

namespace {

const QString kRightPress = QStringLiteral("RightPress");

class LabelAccessible : public QAccessibleWidget {
  public:
    explicit LabelAccessible(LabelWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QStringList actionNames() const override {
        QStringList names;
        if (label()->takesPresses && label()->takesPresses())
            names << pressAction() << kRightPress;
        return names + QAccessibleWidget::actionNames();
    }

    QString localizedActionName(const QString& name) const override {
        if (name == pressAction())
            return QString::fromUtf8("左クリック");
        if (name == kRightPress)
            return QString::fromUtf8("右クリック");
        return QAccessibleWidget::localizedActionName(name);
    }

    QString localizedActionDescription(const QString& name) const override {
        if (name == pressAction())
            return QString::fromUtf8("左ボタンで押す");
        if (name == kRightPress)
            return QString::fromUtf8("右ボタンで押す");
        return QAccessibleWidget::localizedActionDescription(name);
    }

    void doAction(const QString& name) override {
        const bool takes = label()->takesPresses && label()->takesPresses();
        if (takes && name == pressAction())
            label()->pressButton(Qt::LeftButton);
        else if (takes && name == kRightPress)
            label()->pressButton(Qt::RightButton);
        else
            QAccessibleWidget::doAction(name);
    }

  private:
    LabelWidget* label() const { return static_cast<LabelWidget*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleLabel(const QString& className, QObject* object) {
    auto* label = className == QLatin1String(LabelWidget::staticMetaObject.className())
                      ? qobject_cast<LabelWidget*>(object)
                      : nullptr;
    return label ? new LabelAccessible(label) : nullptr;
}

void installAccessibleInterfaces() {
    QAccessible::installFactory(&accessibleLabel);
}

}  // namespace qtforms
