#pragma once
// The data window of a stability study: the table, its checks, and the temperature of every set
// typed into txtModify, Enter per set; after the last one the fit runs.
#include "frmData.h"

class QLineEdit;

namespace qv::thermorate {

class ThermorateProgram;

class frmDataThermo : public frmData {
    Q_OBJECT
public:
    explicit frmDataThermo(ThermorateProgram& thermorate);
    // Enter in txtModify with its text.
    void TemperatureEntered();
    QLineEdit& Entry() { return *txtModify; }

protected:
    void AfterLoad() override;
    void GridClick() override {}

private:
    ThermorateProgram& thermorate_;
    QLineEdit* txtModify;
};

} // namespace qv::thermorate
