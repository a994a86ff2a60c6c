#pragma once
// The two labels that head a result window, on the windows' light cyan: lblTitle in Arial 12
// bold, 120 twips from the top, and lblFile below it in Arial 10.5 bold.
#include <QString>

class QLabel;
class QWidget;

namespace qv {

QLabel* MakeTitleLabel(QWidget* window, const QString& title = {});
QLabel* MakeFileLabel(QWidget* window);
// lblFile of a values window: Arial 12, not bold.
QLabel* MakeValuesFileLabel(QWidget* window);

} // namespace qv
