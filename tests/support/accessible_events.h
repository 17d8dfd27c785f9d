#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleEvent>
#include <algorithm>
#include <utility>
#include <vector>

// The accessibility events Qt raises while it lives, as an assistive tool connected to the
// program would receive them. Qt raises none until such a tool switches accessibility on, so
// the log switches it on for its lifetime. One at a time.
class AccessibleEventLog {
  public:
    AccessibleEventLog() {
        platform()->setActive(true);
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    ~AccessibleEventLog() {
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
        platform()->setActive(false);
    }
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    int count(const QObject* object, QAccessible::Event type) const {
        return static_cast<int>(std::count(events_.begin(), events_.end(), Entry{object, type}));
    }
    // Events of this type, on any object.
    int count(QAccessible::Event type) const {
        return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                              [type](const Entry& e) { return e.second == type; }));
    }
    void clear() { events_.clear(); }

  private:
    using Entry = std::pair<const QObject*, QAccessible::Event>;

    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static AccessibleEventLog*& current() {
        static AccessibleEventLog* log = nullptr;
        return log;
    }
    static void record(QAccessibleEvent* event) {
        if (current())
            current()->events_.emplace_back(event->object(), event->type());
    }

    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<Entry> events_;
};
