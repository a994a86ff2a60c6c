#pragma once
// The title and file labels at the top of a light-cyan window: bold Arial 12 and 10.5, centred;
// the window's load sets their texts and places them.
class QLabel;
class QWidget;

namespace qv {

void MakeTitleAndFileLabels(QWidget* window, QLabel*& title, QLabel*& file);

} // namespace qv
