#pragma once
// Where printed pages go: the page being prepared, sent as a job of its own or dropped. The
// program's printer is one; tests record pages with another.
#include "Canvas.h"

namespace qv {

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The page being prepared.
    virtual Canvas& canvas() = 0;
    // Sends the page as one job; false when it could not be printed (the target has said why).
    virtual bool EndPage() = 0;
    // Drops the page being prepared: nothing of it is printed.
    virtual void KillDoc() = 0;
};

} // namespace qv
