#pragma once
// A menu item triggered as the user does: it must exist and be enabled; the deferred deletions
// run after it.
#include "Program.h"
#include "ProgramFixture.h"
#include <QAction>
#include <gtest/gtest.h>

namespace qv {

inline void TriggerItem(Program& program, const QString& item) {
    QAction* a = program.Item(item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    ASSERT_TRUE(a->isEnabled()) << item.toStdString();
    a->trigger();
    ProgramFixture::ProcessEvents();
}

} // namespace qv
