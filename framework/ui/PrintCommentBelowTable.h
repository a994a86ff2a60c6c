#pragma once
// A window's comment printed under its paged table on every page: its lines in the comment's
// font, 500 twips below the table, as one block centred on the printable width.
#include "SharedState.h"
#include <QString>
#include <functional>

namespace qv {

class Canvas;

// The paged table's AfterTable for the comment (none for an empty comment).
std::function<void(Canvas& printer, const TableLayout& table)>
PrintCommentBelowTable(const PageSetup& page, const QString& comment, const FontSpec& font);

} // namespace qv
