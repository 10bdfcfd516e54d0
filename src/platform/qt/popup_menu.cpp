// Form::PopupMenu: a native menu built from the entries each time it opens.
#include <QCursor>
#include <QMenu>
#include <map>

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/qt/convert.h"
#include "platform/qt/handlers.h"
#include "platform/qt/menu_loop.h"
#include "platform/qt/resting_background.h"

namespace platform {

namespace {

// Recurses into submenus with one shared map from action to item. Only entries that can be chosen
// go into the map, not separators or submenu titles; a hidden item is left out together with
// everything below it.
void AddEntries(QMenu& menu, const MenuItem& parent, std::map<QAction*, MenuItem*>& entries) {
    for (MenuItem* item : parent.Children()) {
        if (!item->Visible())
            continue;
        if (item->IsSeparator()) {
            menu.addSeparator();
        } else if (!item->Children().empty()) {
            QMenu* submenu = menu.addMenu(qt::ToQString(item->Caption()));
            AddEntries(*submenu, *item, entries);
        } else {
            QAction* action = menu.addAction(qt::ToQString(item->Caption()));
            // Checkable only while checked, so the others are plain entries.
            action->setCheckable(item->Checked());
            action->setChecked(item->Checked());
            entries[action] = item;
        }
    }
}

}  // namespace

void Form::PopupMenu(MenuItem& root) {
    std::map<QAction*, MenuItem*> entries;
    QMenu menu;
    AddEntries(menu, root, entries);
    QAction* chosen = nullptr;
    {
        const qt::menu_loop::Running running;  // handlers of other events may run meanwhile
        chosen = menu.exec(QCursor::pos());
    }
    qt::resting_background::AllAtRest();  // before a chosen entry's handler runs
    // The menu returns null when it is closed without a choice, and then no entry's handler runs.
    if (auto it = entries.find(chosen); chosen != nullptr && it != entries.end())
        CallHandler(it->second->OnClick);
    // Reached with or without a choice, so a failure in a handler that ran while the menu was open
    // surfaces here too.
    RethrowHandlerFailure();
}

}  // namespace platform
