#pragma once
#include "Form.h"

namespace qv {

// Decorates a window with the suite's short name at random columns and sizes.
void PaintBackgroundText(Form& target);

class frmBackground : public Form {
    Q_OBJECT
public:
    explicit frmBackground(Program& program);
    void Load() override;
    void AfterShow() override;
};

} // namespace qv
