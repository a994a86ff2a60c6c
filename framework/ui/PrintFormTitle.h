#pragma once
// A printed page's heading that is only the window's title (lblTitle in its font, centred),
// then 400 twips down: the title block without the file label.
#include "SharedState.h"

class QWidget;

namespace qv {

class Canvas;

void PrintFormTitle(Canvas& printer, const PageSetup& page, const QWidget& window);

} // namespace qv
