#pragma once
// A window's subtitle under its file label, in MainFont bold, centred in the window or (flag 1)
// in the part of it left of the graph picture picGraph.
#include <QString>

class QLabel;

namespace qv {

class Form;

void PlaceSubtitleBelowFile(Form& window, QLabel* label, const QString& caption, int flag = 0);

} // namespace qv
