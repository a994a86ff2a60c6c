#include "MainWindow.h"
#include "Canvas.h"
#include "Form.h"
#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>

namespace qv {

MainWindow::MainWindow(Program& program, const std::vector<MenuSpec>& menus)
    : program_(program), area_(new QMdiArea(this)) {
    setObjectName(program.params().MainWindowName);
    setWindowTitle(program.params().Caption);
    area_->setObjectName("mdiArea");
    area_->setBackground(QColor(RedOf(ColorLightCyan), GreenOf(ColorLightCyan), BlueOf(ColorLightCyan)));
    // The windows are laid out for the whole screen: in a smaller main window the area scrolls,
    // so that every part of them stays within reach.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    for (const MenuSpec& m : menus) {
        QMenu* menu = menuBar()->addMenu(m.caption);
        menu->setObjectName(m.name);
        menu->menuAction()->setObjectName(m.name);
        for (const MenuItemSpec& it : m.items) {
            QAction* a = menu->addAction(it.caption);
            a->setObjectName(it.name);
            auto handler = it.handler;
            connect(a, &QAction::triggered, this, [handler] {
                if (handler) handler();
            });
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (program_.Closing()) {
        e->accept();
        return;
    }
    // The window's own close does what the close command does.
    e->ignore();
    program_.CloseProgramCommand();
}

} // namespace qv
