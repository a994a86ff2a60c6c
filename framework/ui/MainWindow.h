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
    // The menus of the table, after those already in the menu bar.
    void AddMenus(const std::vector<MenuSpec>& menus);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Scroll bars on the area while a window reaches beyond it by more than a frame's width.
    void UpdateScrolling();

    Program& program_;
    QMdiArea* area_;
    bool updatingScroll_ = false;
};

} // namespace qv
