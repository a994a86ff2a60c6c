#pragma once
// The program's maximised multiple-document main window, its menus built from one table.
#include "Program.h"
#include <QMainWindow>

class QMdiArea;

namespace qv {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Program& program, const std::vector<MenuSpec>& menus);
    QMdiArea* Area() const { return area_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Program& program_;
    QMdiArea* area_;
};

} // namespace qv
