#pragma once
// The function editor: a formula y = f(x) typed one token per cell, checked by its value at
// x = 2, then handed to the program's Continue action.
#include "Controls.h"
#include "Form.h"
#include "UserFunction.h"
#include <functional>

class QLineEdit;
class QPushButton;

namespace qv {

class PictureBox;

class frmDefFunction : public Form {
    Q_OBJECT
public:
    frmDefFunction(Program& program, UserFunction& fn, const QString& caption, std::function<void()> onContinue);
    void Load() override;
    bool KeepsInFront() const override { return true; }
    void Deactivated() override;

    // Stores the token of cell i (1..24) from its text.
    void Interpret(int i);
    void PrintFormula();
    void Ok();
    void Exit();
    void Continue();
    void HideContinue();

    // Test and program access to the controls.
    QLineEdit* Cell(int i) const { return txtSymbol[i - 1]; }
    void TypeIntoCell(int i, const QString& text); // types and leaves the cell
    QString FunctionText() const;
    QString ResultText() const;
    bool ContinueShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserFunction& fn_;
    std::function<void()> onContinue_;
    PictureBox* picText;
    QLabel* lblNr[UserFunctionCells];
    QLineEdit* txtSymbol[UserFunctionCells];
    QLabel* lblFunction;
    QLineEdit* txtFunction;
    QLabel* lblResult;
    QLineEdit* txtResult;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
    QPushButton* cmdContinue;
    bool continueShown_ = false;
    bool interpreting_ = false;
};

// The token a typed cell text stands for; "" for an empty text, nullopt when the number parser
// refused it (its warning shown, the status cleared).
std::optional<QString> TokenOfCellText(const QString& text, SharedState& state);

} // namespace qv
