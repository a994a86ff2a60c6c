#pragma once
// A text typed into a box and ended with Return, as the user enters a value.
#include "ProgramFixture.h"
#include <QLineEdit>

namespace qv {

inline void TypeAndReturn(QLineEdit& box, const QString& text) {
    box.setText(text);
    emit box.returnPressed();
    ProgramFixture::ProcessEvents();
}

} // namespace qv
