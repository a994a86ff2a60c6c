#pragma once
// One program process: its shared state, its parameters, its main window with menus, the
// registry of its forms, and the standard commands every program has.
#include "ProgramModule.h"
#include "SharedState.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QImage;
class QMenu;

namespace qv {

class Form;
class MainWindow;
class Printer;

// What differs between the programs' shells. The texts have no defaults: every program gives
// its own (MissingTexts names those it forgot).
struct ProgramParams {
    QString Name; // shown on the title page
    QString MainWindowName;
    QString Caption;          // main window caption
    QStringList FeatureLines; // "" separates groups; "\t30" tabs to column 30
    QString ReferenceLine;    // measures the title page's width
    int FeatureTextGap = 200; // from the "Features" label down to the first line
    QStringList Credits;      // the three credits labels
    int FontSizeNarrow = 8, FontSizeMedium = 9, FontSizeWide = 10;
    bool SetsGraphLengths = true;
    double GraphLengthY = 5670;
    bool HasWeighting = true;
    bool HasProbability = true;
    // A program that opens data files has a data window, the Round command and a File menu.
    bool OpensDataFiles = true;
    QString RoundPromptFirstLine;
    QString DataTitle;
    QString CloseItem;
    QString OpenItem;
    QString CloseFileItem;
    QStringList TitlePageMenusOff;
    // The close command says which file it tried when the launcher cannot be started (the
    // program ends all the same).
    bool ReportsLauncherFailure = false;
    // Feature lines printed in bold.
    QStringList BoldFeatureLines;

    // The fields a program of this kind must give and left empty.
    QStringList MissingTexts() const;
};

class Program : public QObject {
    Q_OBJECT
public:
    using FormFactory = std::function<Form*(Program&)>;

    Program(SharedState& state, ProgramParams params);
    ~Program() override;

    SharedState& state() { return state_; }
    const ProgramParams& params() const { return params_; }

    // The program's own part (a plain ProgramModule until a program sets its own).
    ProgramModule& Module() { return *module_; }
    const ProgramModule& Module() const { return *module_; }
    void SetModule(std::unique_ptr<ProgramModule> module);
    // The module as its own class; the program's tests reach it this way.
    template <class M> M& ModuleAs() { return dynamic_cast<M&>(*module_); }

    // The process's one printer (made on first use).
    Printer& printer();
    void SetPrinter(std::unique_ptr<Printer> printer);
    // Whether the printer has been made.
    bool HasPrinter() const { return printer_ != nullptr; }
    // Work that needs the printer, left until the first window is on the screen (asking the
    // system for its printers is the slowest part of a start) or until the printer is made,
    // whichever comes first.
    void WhenPrinterIsNeeded(std::function<void()> work);
    void RunPrinterWork();

    // Runs a menu command; what it prints to files goes into one document named after caption.
    void RunCommand(const QString& caption, const std::function<void()>& handler);

    // Main window and menus.
    MainWindow& Main();
    void BuildMainWindow(const std::vector<MenuSpec>& menus);
    QAction* Item(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    void Enable(const QString& itemOrMenu, bool on);
    bool IsEnabled(const QString& itemOrMenu) const;
    // The module's menu states for the main window in front (and its view), applied whenever a
    // window comes to the front.
    void UpdateMenus();

    // Forms.
    void RegisterForm(const QString& name, FormFactory factory);
    bool HasForm(const QString& name) const { return factories_.count(name) > 0; }
    Form* Show(const QString& name); // loads if needed, brings to the front
    void Unload(const QString& name);
    void Unload(Form* form);
    Form* Find(const QString& name) const; // nullptr when not loaded
    bool IsLoaded(const QString& name) const { return Find(name) != nullptr; }
    template <class F> F* Get(const QString& name) const { return qobject_cast<F*>(Find(name)); }
    Form* CurrentMainWindow() const;
    // Unloads the current main window and shows it again, which rebuilds it.
    void ReloadCurrentMainWindow();
    // Unloads the current main window and shows another.
    void SwitchMainWindow(const QString& name);

    // Standard commands.
    void OpenFileCommand();
    // The same with the program's own reader of the chosen file (OpenDataFile's contract).
    void OpenFileCommand(const std::function<bool(SharedState&, const QString&)>& reader);
    void CloseFileCommand();
    void FontCommand();
    void RoundCommand();
    void CloseProgramCommand();
    void ChooseVectorsCommand();
    // Output menu: "Setup Print Job" shows frmSetupPrint; "Setup Printer" shows the printer's
    // own dialog and turns the margins with the paper.
    void SetupPrintJobCommand();
    void SetupPrinterCommand();
    // Output menu: the data window's grid on as many pages as it needs ("Print Table of Raw
    // Reze" and the other programs' "print data" items), and the table window's detailed results.
    void PrintDataCommand();
    void PrintValuesCommand();

    // Where copied pictures go: the system clipboard, cleared first (tests read what is put there).
    std::function<void(const QImage&)> PutPictureOnClipboard;

    // Where the launcher is looked for, and how the process ends (tests replace both).
    QString LauncherFolder;
    QString LauncherName = "talv";
    std::function<void()> Quit;
    bool Closing() const { return closing_; }

    // Text of the Round command's prompt.
    QString RoundPrompt() const;
    // The Round command's decision on an answer; false when the answer is empty.
    static bool ApplyRoundAnswer(DataTable& table, double value);

private:
    void OnSubWindowActivated();

    SharedState& state_;
    ProgramParams params_;
    std::unique_ptr<ProgramModule> module_;
    MainWindow* main_ = nullptr;
    std::unique_ptr<Printer> printer_;
    std::vector<std::function<void()>> printerWork_;
    int commandDepth_ = 0;
    QString command_;
    std::map<QString, FormFactory> factories_;
    std::map<QString, QPointer<Form>> loaded_;
    bool closing_ = false;
    bool refronting_ = false;
};

// The menu states every program with data files has, before its own: the title page offers only
// the open command, the data window the close and the data menu.
MenuStateTable ShellMenuStates(const ProgramParams& params);

// A program put together: the module made by the factory, the main window from its menu table,
// the shell's forms and then the module's. Where showFirst is given, the main window is handed
// to it before its menus are built (to be put on the screen), and they follow.
void AssembleProgram(Program& program, const ModuleFactory& module,
                     const std::function<void(MainWindow&)>& showFirst = {});

// The title page's three credit labels: the suite, what the program is about, the version.
QStringList
SuiteCredits(const QString& about = QStringLiteral(
                 "Statistics for\nanalytical chemistry:\nregression, calibration,\nvalidation, tests\nand tables"));

// The MainFont size for a screen width in twips.
int MainFontSize(int screenWidthTwips, const ProgramParams& params);

} // namespace qv
