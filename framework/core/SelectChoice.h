#pragma once
// What the option dialog shows at a load, decided without windows by the program.
#include <QString>
#include <QStringList>

namespace qv {

// Its caption, the frame's caption, the options (at most four; the rest are hidden) and the
// option selected at first (1-based, 0 none).
struct SelectChoice {
    QString Caption;
    QString Frame;
    QStringList Options;
    int Selected = 0;
};

} // namespace qv
