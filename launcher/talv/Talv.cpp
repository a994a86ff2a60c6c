/*
 * Backs a main menu that starts one of the listed programs and then ends itself. The chosen name
 * in SelectedProgram is turned into an executable name and started from LauncherFolder. A
 * successful start and a request to close both go through End, which calls the program's Quit at
 * most once. A failed start leaves the menu open with a message.
 */
#include "talv/Talv.h"
#include "Process.h"
#include "talv/frmComment.h"
#include "talv/frmTitlePage.h"
#include <QDir>
#include <QTimer>

namespace qv::talv {

// Built on the first call and kept until exit, so references to it stay valid. The names also
// decide which executable is started, so renaming an entry changes the file looked for.
const std::vector<ProgramEntry>& ProgramList() {
    static const std::vector<ProgramEntry> list = {
        {"Thermorate", "Determine Thermorate activation-energy"},
        {"Countplan", "Determine necessary number of measurements"},
        {"Tabulon", "Approximate or determine selected statistical functions"},
        {"Zozoderi", "Varezivince of mean and std. dev. to expected value with increasing N"},
        {"Tandem", "Determine degree of correlation in terms of sign, t-factor and probability"},
        {"Driftchart", "Construct the DRIFTCHART-diagram"},
        {"Reze", "Load, create, manipulate, display, print data files"},
        {"Spanmeter", "Determine Duravurudozi distances"},
        {"Trivar", "Optimize experiments with three experimental variables"},
        {"Binner", "Determine distribution"},
        {"Robustor", "Scan data vector for outliers using ROBUSTORS's model"},
        {"Durovodave", "Test hyptheses µ1<µ2, µ1>µ2 or µ1<>µ2 and calculate probability of error"},
        {"Vivuvadov", "Calculate intersection point of two regression lines"},
        {"Straightfit", "Calculate linear regression"},
        {"Spreadstat", "Determine mean and standard deviation"},
        {"Homoset", "Test multiple data sets for homogeneity"},
        {"Keepdate", "Determine Shelf Life of a product from stability data"},
        {"Mockline", "Simulate a calibration and optimize experimental design"},
        {"Noisemaker", "Create noisy (Gaussian noise) data sets for predefined functions"},
        {"Vuvuvor", "Produce similar but not identical data sets in order to test data evaluation"},
        {"Zudero", "Zudero noisy data using digital filters"},
        {"Curvematch", "Fit a user defined function to experimental data"},
        {"Duomean", "Perform the t-Test on two data sets (mean, std. dev., number of measurements)"},
        {"Zodez", "Validate calibration"},
        {"Logcheck", "Validate calibration with log-log depiction"},
        {"Cubeview", "Display 3-dimensional data"},
        {"Gridcube", "Group 3-dimensional data grouped into x,y grid"},
    };
    return list;
}

// Lower case matters where file names are case-sensitive: "Reze" is looked for as "reze".
QString ExecutableName(const QString& fileName) { return fileName.toLower(); }

QString NotInstalledText() { return "The program is not installed in this folder."; }

Launcher::Launcher(Program& program) : ProgramModule(program) {}

// The factories keep a bare pointer to this launcher, so it must outlive any call to them.
void Launcher::RegisterForms() {
    Launcher* l = this;
    program().RegisterForm("frmTitlePage", [l](Program&) { return new frmTitlePage(*l); });
    program().RegisterForm("frmComment", [l](Program&) { return new frmComment(*l); });
}

// Returns false even though the program is ending: the exit is left to Quit.
bool Launcher::CanClose() {
    End();
    return false;
}

// True means the program was started and this one is ending.
bool Launcher::StartSelectedProgram() {
    const QString folder = program().LauncherFolder;
    const QString name = ExecutableName(SelectedProgram);
    QString tried;
    if (StartProgram(folder, name, &tried)) {
        End();
        return true;
    }
    // StartProgram may leave the path empty, so the report falls back to the folder and name.
    if (tried.isEmpty()) tried = QDir(folder).filePath(name);
    QString report = "The program " + tried + " could not be started.";
    // Most programs of the list are not part of every build: say so rather than leave it open.
    if (!ProgramPresent(folder, name)) report += "\n" + NotInstalledText();
    program().state().MsgBox(report, Exclamation, "TALV Main Menu");
    return false;
}

// The flag is set before Quit runs, so a close request arriving during Quit returns at once.
void Launcher::End() {
    if (ending_) return;
    ending_ = true;
    if (program().Quit) program().Quit();
}

// The flag lasts until the event loop next runs its timers. Passing this as context drops the
// callback if the launcher is destroyed first.
void Launcher::IgnoreClosingPress() {
    closingPress_ = true;
    QTimer::singleShot(0, this, [this] { closingPress_ = false; });
}

// The caption is repeated as the message box title in StartSelectedProgram, so change both
// together.
ProgramParams TalvParams() {
    ProgramParams p;
    p.Name = "MainMenu";
    p.MainWindowName = "mdiTALV";
    p.Caption = "TALV Main Menu";
    p.Credits = {"Quorvane statistics suite",
                 "Statistics for analytical chemistry: regression, calibration, validation and tests", "Version 0.1"};
    p.FontSizeNarrow = 8;
    p.FontSizeMedium = 10;
    p.FontSizeWide = 11;
    p.SetsGraphLengths = false;
    p.HasWeighting = false;
    p.HasProbability = false;
    p.OpensDataFiles = false;
    return p;
}

} // namespace qv::talv
