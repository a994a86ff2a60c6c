/*
 * Prints the window's title centred at the top offset and leaves CurrentY where the page's next
 * part starts.
 */
#include "PrintFormTitle.h"
#include "Canvas.h"
#include "TablePrinting.h"
#include <QLabel>

namespace qv {

void PrintFormTitle(Canvas& printer, const PageSetup& page, const QWidget& window) {
    printer.CurrentY = page.OffsetTop;
    if (auto* title = window.findChild<QLabel*>("lblTitle")) {
        PrintCenteredLine(printer, page, *title, title->text());
        printer.CurrentY += 300; // 400 below the title, the line's own 100 included
    } else {
        // With no title the whole 400 is added here.
        printer.CurrentY += 400;
    }
}

} // namespace qv
