#pragma once
// One program process: its shared state, its parameters, its main window with menus, the
// registry of its forms, and the standard commands every program has.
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

struct MenuItemSpec {
    QString name;
    QString caption;
    std::function<void()> handler;
};
struct MenuSpec {
    QString name;
    QString caption;
    std::vector<MenuItemSpec> items;
};

// What differs between the programs' shells.
struct ProgramParams {
    QString Name = "Straightfit";           // shown on the title page
    QString MainWindowName = "mdiStraightfit";
    QString Caption = "Linear Regression";   // main window caption
    QStringList FeatureLines;               // "" separates groups
    QString ReferenceLine;                  // measures the title page's width
    int FeatureTextGap = 200;               // from the "Features" label down to the first line
    QStringList Credits;                    // the three credits labels
    int FontSizeNarrow = 8, FontSizeMedium = 9, FontSizeWide = 10;
    bool SetsGraphLengths = true;
    double GraphLengthY = 5670;
    bool HasWeighting = true;
    bool HasProbability = true;
    QString RoundPromptFirstLine = "Input number of digits (min: 2, max: 14) you want your data to be rounded !";
    QString DataTitle = "Linear Regression: Raw Reze";
    QString CloseItem = "mnuCloseStraightfitItem";
    QString OpenItem = "mnuOpenItem";
    QString CloseFileItem = "mnuCloseFileItem";
    QStringList TitlePageMenusOff = {"mnuData", "mnuOptions", "mnuDisplay", "mnuOutput"};
};

class Program : public QObject {
    Q_OBJECT
public:
    using FormFactory = std::function<Form*(Program&)>;

    Program(SharedState& state, ProgramParams params);
    ~Program() override;

    SharedState& state() { return state_; }
    const ProgramParams& params() const { return params_; }

    // The process's one printer (made on first use).
    Printer& printer();
    void SetPrinter(std::unique_ptr<Printer> printer);

    // Main window and menus.
    MainWindow& Main();
    void BuildMainWindow(const std::vector<MenuSpec>& menus);
    QAction* Item(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    void Enable(const QString& itemOrMenu, bool on);
    bool IsEnabled(const QString& itemOrMenu) const;

    // Forms.
    void RegisterForm(const QString& name, FormFactory factory);
    bool HasForm(const QString& name) const { return factories_.count(name) > 0; }
    Form* Show(const QString& name);   // loads if needed, brings to the front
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

    // Hooks a program supplies.
    std::function<void()> ComputeHook;          // the data window's last confirmed column
    std::function<void()> ChooseVectorsReset;   // before Choose Vectors shows the data window
    std::function<void()> TitlePageDefaults;    // the program's own switches on the title page
    std::function<void()> DataWindowMenus;      // the program's menu states in the data window
    std::function<bool()> CanClose;             // false keeps the program open (the save question)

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
    MainWindow* main_ = nullptr;
    std::unique_ptr<Printer> printer_;
    std::map<QString, FormFactory> factories_;
    std::map<QString, QPointer<Form>> loaded_;
    bool closing_ = false;
    bool refronting_ = false;
};

// The MainFont size for a screen width in twips.
int MainFontSize(int screenWidthTwips, const ProgramParams& params);

} // namespace qv
