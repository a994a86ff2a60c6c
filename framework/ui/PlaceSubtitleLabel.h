#pragma once
// The bold label under a window's title with a caption of the window's own (the file label is
// this with "File " and the file's path): sized to the caption in MainFont, centred in the
// window or, with flag 1, in the part left of its graph, 100 twips under lblTitle.
#include <QString>

class QLabel;

namespace qv {

class Form;

void PlaceSubtitleLabel(Form& window, QLabel* label, const QString& caption, int flag = 0);

} // namespace qv
