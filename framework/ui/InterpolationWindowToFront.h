#pragma once
// A mouse press on a graph window itself (its background, not its pictures, labels or grids)
// brings the interpolation window to the front while the interpolation is on and waits for a
// value. The programs keep their own mode and ready flags, so both are read through functions.
#include <QString>
#include <functional>

namespace qv {

class Form;
class Program;

struct InterpolationFrontFlags {
    std::function<int()> Mode;   // > 0: on
    std::function<bool()> Ready; // true while the window waits for a value
};

// Whether a press brings the window to the front.
bool InterpolationWindowComesToFront(const InterpolationFrontFlags& flags);

// Installs the handler on the graph window and its drawing surface; the window named
// interpolationWindow is shown (loaded if needed) on such a press.
void InterpolationWindowToFront(Program& program, Form& graphWindow, InterpolationFrontFlags flags,
                                const QString& interpolationWindow = QStringLiteral("frmInterpolation"));

} // namespace qv
