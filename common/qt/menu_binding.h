#pragma once

#include <QAction>
#include <vector>

#include "common/forms/controls.h"
#include "common/qt/control_binding.h"

class QMainWindow;
class QMenu;
class QMenuBar;

namespace qtforms {

// A menu item with items of its own is a QMenu; one without is a command QAction. The
// check mark shows only while the item is checked.
class MenuItemBinding : public ControlBinding {
  public:
    MenuItemBinding(forms::MenuItem& model, Twips twips, QAction* action, QMenu* menu,
                    QObject* parent);
    QAction* action() const override { return action_; }
    QMenu* menu() const { return menu_; }

  protected:
    void sync() override;
    QObject* signalSource() const override { return action_; }

  private:
    QAction* action_;
    QMenu* menu_;
};

// Builds the menu bar from the window's menu items in their order; items whose menu is not
// among them are left out.
std::vector<MenuItemBinding*> buildMenus(QMenuBar* bar, const std::vector<forms::MenuItem*>& items,
                                         Twips twips, QObject* parent);

// F10 walks the window's menu bar by keyboard, as Alt does.
void addMenuBarKeys(QMainWindow* window);

}  // namespace qtforms
