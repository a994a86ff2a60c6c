#include "MakeTitleAndFileLabels.h"
#include "Canvas.h"
#include "Form.h"
#include <QLabel>

namespace qv {

void MakeTitleAndFileLabels(QWidget* window, QLabel*& title, QLabel*& file, const FontSpec& fileFont) {
    title = MakeLabel(window, "lblTitle");
    StyleLabel(title, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(title, 120);
    file = MakeLabel(window, "lblFile");
    StyleLabel(file, ColorLightCyan, ColorBlack, fileFont, Qt::AlignCenter, false, true);
}

} // namespace qv
