#pragma once
// The title and file labels at the top of a light-cyan window: bold Arial 12 and (unless the
// window has its own) bold Arial 10.5, centred; the window's load sets their texts and places them.
#include "Prompter.h"

class QLabel;
class QWidget;

namespace qv {

void MakeTitleAndFileLabels(QWidget* window, QLabel*& title, QLabel*& file,
                            const FontSpec& fileFont = {"Arial", 10.5, true, false});

} // namespace qv
