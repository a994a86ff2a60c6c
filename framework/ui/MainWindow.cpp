#include "MainWindow.h"
#include "Canvas.h"
#include "Form.h"
#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>

namespace qv {

MainWindow::MainWindow(Program& program, const std::vector<MenuSpec>& menus)
    : program_(program), area_(new QMdiArea(this)) {
    setObjectName(program.params().MainWindowName);
    setWindowTitle(program.params().Caption);
    area_->setObjectName("mdiArea");
    area_->setBackground(QColor(RedOf(ColorLightCyan), GreenOf(ColorLightCyan), BlueOf(ColorLightCyan)));
    // The windows are laid out for the whole screen: in a smaller main window the area scrolls,
    // so that every part of them stays within reach (see UpdateScrolling).
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->installEventFilter(this);
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);
    AddMenus(menus);
}

void MainWindow::AddMenus(const std::vector<MenuSpec>& menus) {
    for (const MenuSpec& m : menus) {
        QMenu* menu = menuBar()->addMenu(m.caption);
        menu->setObjectName(m.name);
        menu->menuAction()->setObjectName(m.name);
        for (const MenuItemSpec& it : m.items) {
            QAction* a = menu->addAction(it.caption);
            a->setObjectName(it.name);
            auto handler = it.handler;
            const QString caption = it.caption;
            connect(a, &QAction::triggered, this, [this, handler, caption] { program_.RunCommand(caption, handler); });
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::ChildAdded:
        if (watched == area_->viewport())
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(this);
        UpdateScrolling();
        break;
    case QEvent::ChildRemoved:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide: UpdateScrolling(); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::UpdateScrolling() {
    if (updatingScroll_) return;
    updatingScroll_ = true;
    // A full-screen window overhangs a maximised area by its frame; that is no reason to scroll.
    // A window beyond the area by more, as in a main window made small, makes it scroll.
    const int slack = 4 * area_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) + 8;
    QRect used;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->isVisible()) used |= sub->geometry();
    QRect view = area_->viewport()->rect();
    // Scroll bars already shown take room from the view: measure against the area without them.
    if (area_->horizontalScrollBar()->isVisible())
        view.setHeight(view.height() + area_->horizontalScrollBar()->height());
    if (area_->verticalScrollBar()->isVisible()) view.setWidth(view.width() + area_->verticalScrollBar()->width());
    const bool wide = !used.isEmpty() && (used.left() < -slack || used.right() > view.right() + slack);
    const bool tall = !used.isEmpty() && (used.top() < -slack || used.bottom() > view.bottom() + slack);
    area_->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updatingScroll_ = false;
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
