/*
 * Searches from the front, so the first of duplicate views wins; the result points into the
 * caller's table.
 */
#include "MenuStates.h"

namespace qv {

const MenuStateRow* FindMenuStates(const MenuStateTable& table, const QString& view) {
    for (const MenuStateRow& row : table)
        if (row.View == view) return &row;
    return nullptr;
}

} // namespace qv
