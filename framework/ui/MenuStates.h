#pragma once
// One table per program of which menus and items are on for each main window and view.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace qv {

// One row: the window or view it belongs to, and the items (or menus) it switches on and off.
// Items the row does not name keep their state.
struct MenuStateRow {
    QString View;
    QStringList On;
    QStringList Off;
};

using MenuStateTable = std::vector<MenuStateRow>;

// The row of a view, nullptr when the table has none.
const MenuStateRow* FindMenuStates(const MenuStateTable& table, const QString& view);

} // namespace qv
