#pragma once
// "Interpolation": the reduced model at a point typed into the three green boxes or picked by
// dragging the mouse over the factor graphs; "Send" prints the point and its value on a page that
// stays open until the form feed.
#include "Form.h"
#include <array>

class QLineEdit;
class QPushButton;

namespace qv::trivar {

class TrivarProgram;

class frmInterpolation : public Form {
    Q_OBJECT
public:
    explicit frmInterpolation(TrivarProgram& module);
    void Load() override;
    bool KeepsInFront() const override;
    void Deactivated() override;

    // Any key in the box of factor 0 .. 2; only Enter goes on.
    void InputKey(int factor, int key);
    // Test access: types the text into the box and presses Enter.
    void EnterValue(int factor, const QString& text);
    void ShowValue(int factor, const QString& text);
    QString ValueText(int factor) const;
    void Send();
    void FormFeed();
    void Exit();
    bool FormFeedShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrintHeader();

    TrivarProgram& module_;
    QLabel* lblComment;
    std::array<QLabel*, 3> lblInput{};
    std::array<QLineEdit*, 3> txtInput{};
    QPushButton* cmdSend;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;
};

} // namespace qv::trivar
