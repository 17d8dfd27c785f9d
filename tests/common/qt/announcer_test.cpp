#include <gtest/gtest.h>

#include <QAccessible>

#include "common/qt/announcer.h"
#include "tests/common/qt/bound_form.h"

namespace {

using Announcers = Bound;

// One notification per window, out of sight, out of the Tab order and of the mouse's way: a
// window shown with it shown would be read out with an empty notification.
TEST_F(Announcers, EachWindowHasOneHiddenNotificationOfNoSize) {
    open();
    const QList<qtforms::Announcer*> found = top()->findChildren<qtforms::Announcer*>();
    ASSERT_EQ(found.size(), 1);
    qtforms::Announcer* announcer = found.front();
    EXPECT_FALSE(announcer->isVisible());
    EXPECT_TRUE(announcer->size().isEmpty());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
}

}  // namespace
