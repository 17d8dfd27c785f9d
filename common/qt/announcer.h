#pragma once

#include <QWidget>

class QAccessibleInterface;

namespace qtforms {

// What a window tells a screen reader between focus changes: a hidden zero-size child whose
// role is a notification. Each text given is read out once, even the same text twice.
class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* window);
    void announce(const QString& text);
};

QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object);

}  // namespace qtforms
