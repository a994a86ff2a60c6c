/*
 * Builds the heading labels with their fixed look. Only the title gets a text and a top position
 * here; the file labels are left for the caller to fill and place.
 */
#include "MakeTitleAndFileLabels.h"
#include "Form.h"

namespace qv {

QLabel* MakeTitleLabel(QWidget* window, const QString& title) {
    QLabel* label = MakeLabel(window, "lblTitle", title);
    StyleLabel(label, ColorLightCyan, ColorBlack, {"Arial", 12, true, false}, Qt::AlignCenter, false, true);
    SetTopTwips(label, 120);
    return label;
}

QLabel* MakeFileLabel(QWidget* window) {
    QLabel* label = MakeLabel(window, "lblFile");
    StyleLabel(label, ColorLightCyan, ColorBlack, {"Arial", 10.5, true, false}, Qt::AlignCenter, false, true);
    return label;
}

// Has the same object name as MakeFileLabel's label, so a search by name cannot tell them apart.
QLabel* MakeValuesFileLabel(QWidget* window) {
    QLabel* label = MakeLabel(window, "lblFile");
    StyleLabel(label, ColorLightCyan, ColorBlack, {"Arial", 12, false, false}, Qt::AlignCenter, false, true);
    return label;
}

} // namespace qv
