#include "Program.h"
#include "Form.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PageSetup.h"
#include "Printer.h"
#include "Process.h"
#include "RezeFile.h"
#include "Shell.h"
#include "TablePrinting.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace qv {

QStringList SuiteCredits(const QString& about) { return {"Quorvane statistics suite", about, "Version 0.1"}; }

int MainFontSize(int screenWidthTwips, const ProgramParams& params) {
    if (screenWidthTwips < 11000) return params.FontSizeNarrow;
    if (screenWidthTwips <= 14500) return params.FontSizeMedium;
    return params.FontSizeWide;
}

QStringList ProgramParams::MissingTexts() const {
    QStringList missing;
    const auto need = [&missing](const QString& value, const char* name) {
        if (value.isEmpty()) missing << QString::fromLatin1(name);
    };
    need(Name, "Name");
    need(MainWindowName, "MainWindowName");
    need(Caption, "Caption");
    if (Credits.size() != 3) missing << QStringLiteral("Credits");
    if (OpensDataFiles) {
        if (FeatureLines.isEmpty()) missing << QStringLiteral("FeatureLines");
        need(ReferenceLine, "ReferenceLine");
        need(RoundPromptFirstLine, "RoundPromptFirstLine");
        need(DataTitle, "DataTitle");
        need(CloseItem, "CloseItem");
        need(OpenItem, "OpenItem");
        need(CloseFileItem, "CloseFileItem");
        if (TitlePageMenusOff.isEmpty()) missing << QStringLiteral("TitlePageMenusOff");
    }
    return missing;
}

SharedState& ProgramModule::state() const { return program_.state(); }

void AssembleProgram(Program& program, const ModuleFactory& module, const std::function<void(MainWindow&)>& showFirst) {
    if (module) program.SetModule(module(program));
    if (showFirst) {
        program.BuildMainWindow({});
        showFirst(program.Main());
        program.Main().AddMenus(program.Module().Menus());
    } else {
        program.BuildMainWindow(program.Module().Menus());
    }
    RegisterShellForms(program);
    program.Module().RegisterForms();
}

Program::Program(SharedState& state, ProgramParams params)
    : state_(state), params_(std::move(params)), module_(std::make_unique<ProgramModule>(*this)) {
    LauncherFolder = ProgramFolder();
    Quit = [this] {
        // Qt 6 gives up quitting when a window refuses to close: let the main window go.
        closing_ = true;
        if (main_) main_->close();
        QCoreApplication::quit();
    };
    PutPictureOnClipboard = [](const QImage& image) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(image);
    };
}

Program::~Program() {
    closing_ = true;
    for (auto& [name, form] : loaded_)
        if (form && form->SubWindow()) form->SubWindow()->deleteLater();
    delete main_;
}

void Program::SetModule(std::unique_ptr<ProgramModule> module) {
    if (module) module_ = std::move(module);
}

MainWindow& Program::Main() { return *main_; }

Printer& Program::printer() {
    if (!printer_) {
        printer_ = std::make_unique<Printer>(state_);
        for (int i = 0; i < commandDepth_; ++i) printer_->BeginCommand(command_);
        RunPrinterWork();
    }
    return *printer_;
}

void Program::WhenPrinterIsNeeded(std::function<void()> work) {
    if (printer_) {
        work();
        return;
    }
    printerWork_.push_back(std::move(work));
}

void Program::RunPrinterWork() {
    std::vector<std::function<void()>> work;
    work.swap(printerWork_);
    for (const auto& w : work) w();
}

void Program::SetPrinter(std::unique_ptr<Printer> printer) {
    printer_ = std::move(printer);
    if (printer_)
        for (int i = 0; i < commandDepth_; ++i) printer_->BeginCommand(command_);
}

void Program::RunCommand(const QString& caption, const std::function<void()>& handler) {
    // The printer is not made for a command that prints nothing; one made during the command
    // joins it (printer()).
    if (commandDepth_++ == 0) command_ = caption;
    if (printer_) printer_->BeginCommand(caption);
    if (handler) handler();
    if (printer_) printer_->EndCommand();
    if (--commandDepth_ == 0) command_.clear();
}

void Program::BuildMainWindow(const std::vector<MenuSpec>& menus) {
    main_ = new MainWindow(*this, menus);
    connect(main_->Area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { OnSubWindowActivated(); });
}

QAction* Program::Item(const QString& name) const { return main_ ? main_->findChild<QAction*>(name) : nullptr; }

QMenu* Program::Menu(const QString& name) const { return main_ ? main_->findChild<QMenu*>(name) : nullptr; }

void Program::Enable(const QString& itemOrMenu, bool on) {
    if (QAction* a = Item(itemOrMenu)) a->setEnabled(on);
}

bool Program::IsEnabled(const QString& itemOrMenu) const {
    QAction* a = Item(itemOrMenu);
    return a && a->isEnabled();
}

MenuStateTable ShellMenuStates(const ProgramParams& p) {
    if (!p.OpensDataFiles) return {};
    return {
        // Only the open command until a file is read.
        {"frmTitlePage", {p.OpenItem}, QStringList{p.CloseFileItem} + p.TitlePageMenusOff},
        {"frmData", {p.CloseFileItem, "mnuData", "mnuRoundItem"}, {p.OpenItem}},
    };
}

void Program::UpdateMenus() {
    if (closing_ || !main_) return;
    Form* f = CurrentMainWindow();
    if (!f) return;
    const auto apply = [this](const MenuStateRow* row) {
        if (!row) return;
        for (const QString& item : row->On) Enable(item, true);
        for (const QString& item : row->Off) Enable(item, false);
    };
    // The shell's row of the window first, then the program's row of its view.
    const MenuStateTable shell = ShellMenuStates(params_);
    apply(FindMenuStates(shell, f->Name()));
    const MenuStateTable table = module_->MenuStates();
    apply(FindMenuStates(table, module_->MenuView(f->Name())));
}

void Program::RegisterForm(const QString& name, FormFactory factory) { factories_[name] = std::move(factory); }

Form* Program::Find(const QString& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.data();
}

Form* Program::Show(const QString& name) {
    Form* f = Find(name);
    bool fresh = !f;
    if (!f) {
        auto it = factories_.find(name);
        if (it == factories_.end()) return nullptr;
        f = it->second(*this);
        loaded_[name] = f;
        if (main_) {
            Qt::WindowFlags flags = Qt::SubWindow;
            if (f->FrameKind() == Form::Frame::Borderless)
                flags |= Qt::FramelessWindowHint;
            else
                flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            QMdiSubWindow* sub = main_->Area()->addSubWindow(f, flags);
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub->setWindowTitle(f->windowTitle());
            f->AttachSubWindow(sub);
        }
        f->Load();
        if (!Find(name)) return nullptr; // the load unloaded it
        if (f->SubWindow()) f->SubWindow()->show();
        f->show();
    }
    refronting_ = true;
    if (f->SubWindow()) {
        f->SubWindow()->raise();
        if (main_) main_->Area()->setActiveSubWindow(f->SubWindow());
    } else {
        f->raise();
    }
    refronting_ = false;
    UpdateMenus();
    if (fresh) f->AfterShow();
    return f;
}

void Program::Unload(const QString& name) { Unload(Find(name)); }

void Program::Unload(Form* form) {
    if (!form) return;
    auto it = loaded_.find(form->Name());
    if (it == loaded_.end() || it->second != form) return;
    loaded_.erase(it);
    form->Unloading();
    refronting_ = true;
    if (QMdiSubWindow* sub = form->SubWindow()) {
        QList<QMdiSubWindow*> stack;
        const bool wasActive = main_ && main_->Area()->activeSubWindow() == sub;
        if (wasActive) stack = main_->Area()->subWindowList(QMdiArea::StackingOrder);
        sub->hide();
        if (main_) main_->Area()->removeSubWindow(sub);
        sub->setParent(nullptr);
        sub->deleteLater();
        if (wasActive) {
            // The window below comes to the front, as when a child window closes; by itself the
            // area would activate the first window made, the background, over the results.
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
                if (*it != sub && (*it)->isVisible()) {
                    main_->Area()->setActiveSubWindow(*it);
                    break;
                }
            }
            // The area has raised the window it chose on the way: the others get their order
            // back, so that the results stay over the background once the front one goes too.
            for (QMdiSubWindow* w : stack)
                if (w != sub && w->isVisible()) w->raise();
        }
    } else {
        form->hide();
        form->deleteLater();
    }
    refronting_ = false;
}

Form* Program::CurrentMainWindow() const {
    auto* f = qobject_cast<Form*>(state_.CurrentMainWindow.data());
    return f && Find(f->Name()) == f ? f : nullptr;
}

void Program::ReloadCurrentMainWindow() {
    Form* f = CurrentMainWindow();
    if (!f) return;
    QString name = f->Name();
    Unload(f);
    Show(name);
}

void Program::SwitchMainWindow(const QString& name) {
    Unload(CurrentMainWindow());
    Show(name);
}

void Program::OnSubWindowActivated() {
    if (refronting_ || closing_ || !main_) return;
    UpdateMenus();
    QMdiSubWindow* active = main_->Area()->activeSubWindow();
    for (auto& [name, form] : loaded_) {
        if (form && form->KeepsInFront() && form->SubWindow() != active) {
            const QString kept = name;
            form->Deactivated();
            // A click on another window raises that window after it has been activated, over
            // the dialog just brought back: once the click is done, the dialog goes on top again.
            QTimer::singleShot(0, this, [this, kept] {
                Form* f = Find(kept);
                if (!f || !f->KeepsInFront() || !f->SubWindow() || closing_ || !main_) return;
                refronting_ = true;
                f->SubWindow()->raise();
                main_->Area()->setActiveSubWindow(f->SubWindow());
                refronting_ = false;
            });
            return;
        }
    }
    if (Form* back = Find("frmBackground"); back && active && back->SubWindow() == active) {
        // A click on the empty background does not cover the window in front of it (the title
        // page, a result): once the click is done the background goes back to the bottom.
        QTimer::singleShot(0, this, [this] {
            Form* bg = Find("frmBackground");
            if (!bg || !bg->SubWindow() || closing_ || !main_) return;
            QMdiSubWindow* front = nullptr;
            const QList<QMdiSubWindow*> stack = main_->Area()->subWindowList(QMdiArea::StackingOrder);
            for (auto it = stack.rbegin(); it != stack.rend(); ++it)
                if (*it != bg->SubWindow() && (*it)->isVisible()) {
                    front = *it;
                    break;
                }
            if (!front) return;
            refronting_ = true;
            bg->SubWindow()->lower();
            front->raise();
            main_->Area()->setActiveSubWindow(front);
            refronting_ = false;
            UpdateMenus();
        });
    }
}

void Program::OpenFileCommand() { OpenFileCommand(OpenDataFile); }

void Program::OpenFileCommand(const std::function<bool(SharedState&, const QString&)>& reader) {
    QString path = state_.Ask().OpenFileName("data-files (*.dat)|*.dat|all files (*.*)|*.*");
    if (path.isEmpty()) return;
    Show("frmBackground");
    if (!reader(state_, path)) return; // background stays in front, title-page menus stay
    Unload("frmTitlePage");
    Show("frmData");
    if (state_.InputStatus == "Error") {
        state_.InputStatus.clear();
        Unload("frmData");
        Show("frmTitlePage");
    }
}

void Program::CloseFileCommand() {
    // The clipboard dialog offers the closed file's results: it goes with them.
    Unload("frmClipboard");
    Unload(CurrentMainWindow());
    Show("frmTitlePage");
}

void Program::FontCommand() {
    FontSpec chosen = state_.MainFont;
    if (!state_.Ask().ChooseFont(chosen)) return;
    state_.MainFont.Name = chosen.Name;
    state_.MainFont.Size = chosen.Size;
    state_.MainFont.Bold = chosen.Bold;
    ReloadCurrentMainWindow();
}

QString Program::RoundPrompt() const {
    return params_.RoundPromptFirstLine + "\n" + "(Width of columns is adjusted correspondingly)" + "\n\n" +
           "Set 0 for display without rounding";
}

bool Program::ApplyRoundAnswer(DataTable& table, double value) {
    double r = std::round(value);
    int d = r > 1000 ? 1000 : (r < -1000 ? -1000 : static_cast<int>(r));
    table.RoundingOn = d != 0;
    table.RoundingDigits = std::clamp(d, 2, 14);
    return true;
}

void Program::RoundCommand() {
    for (;;) {
        QString answer = state_.Ask().InputBox(RoundPrompt());
        ParseResult r = ParseNumber(answer, state_);
        if (state_.InputStatus == "InputError") {
            state_.InputStatus.clear();
            continue;
        }
        if (!r || r->isEmpty()) return;
        ApplyRoundAnswer(state_.Table, LeadingNumberValue(*r));
        break;
    }
    ReloadCurrentMainWindow();
}

void Program::ChooseVectorsCommand() {
    module_->BeforeChooseVectors();
    // The clipboard dialog offers what the windows showed before the new choice: its OK would
    // leave the choice half made.
    Unload("frmClipboard");
    SwitchMainWindow("frmData");
}

void Program::CloseProgramCommand() {
    if (closing_) return;
    if (!module_->CanClose()) return;
    closing_ = true;
    // The program ends even when the launcher cannot be started.
    QString tried;
    if (!StartProgram(LauncherFolder, LauncherName, &tried) && params_.ReportsLauncherFailure)
        state_.MsgBox("The program " + tried + " could not be started.", Exclamation);
    if (Quit) Quit();
}

} // namespace qv

namespace qv {

void Program::SetupPrintJobCommand() { Show("frmSetupPrint"); }

void Program::SetupPrinterCommand() {
    Printer& p = printer();
    PageSetup& page = state_.Page;
    page.MarginsOrientation = p.Orientation();
    p.ShowSetupDialog();
    state_.Paper = p.Paper();
    ApplyPrinterOrientation(page, state_.Paper);
    // The offsets follow the turned margins at once; otherwise the next page would still be
    // placed by the margins of the old orientation.
    ComputePageOffsets(page, state_.Paper);
}

} // namespace qv

namespace qv {

// Both printouts start from plain twips in the near-black the suite prints text with.
static void PrepareTablePrinter(Printer& printer) {
    Canvas& c = printer.canvas();
    c.ScaleTwips();
    c.ForeColor = ColorPrintText;
}

void Program::PrintDataCommand() {
    PrepareTablePrinter(printer());
    PrintRawDataTable(*this, "frmData", "grdData");
}

void Program::PrintValuesCommand() {
    PrepareTablePrinter(printer());
    PrintDetailedResultsTable(*this, module_->ValuesWindow());
}

} // namespace qv
