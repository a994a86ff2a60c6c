#pragma once
// Walks over every analysis program through its real forms, for the faults that show in any of
// them: degenerate tables (a constant column, too few rows, empty cells, text, values near the
// range of a double, an offset far above the spread, the largest table) against each program's
// main path, and every print command at the default page. Each program gives a driver: how its
// main path goes from a data file to its results; the cases and checks are the same for all.
#include "ProgramFixture.h"
#include "ProgramModule.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qv::suite {

// A table as columns of cell texts ("" an empty cell), with a header and dimension each.
struct TableSpec {
    QStringList headers, dimensions;
    std::vector<std::vector<QString>> columns;
    int Rows() const;
};

// Columns of numbers, their texts as the writer writes them.
TableSpec Numbers(const std::vector<std::vector<double>>& columns);

struct ProgramDriver {
    QString name; // the executable's name
    std::function<ProgramParams()> params;
    ModuleFactory module;
    // The program's sound data of rows rows (at least minimumRows).
    std::function<TableSpec(int rows)> table;
    // How the program's own open command reads the walk's file where that is not the suite's
    // Open File (a choice of files first, say); the open dialog is answered with the file.
    // Empty: the suite's Open File.
    std::function<void(ProgramFixture&)> open;
    // The fewest rows the main path computes with.
    int minimumRows = 3;
    // The data window's columns clicked, in order, to choose the vectors.
    std::vector<int> clicks;
    // Input boxes answered by prompt prefix; others get their default text.
    std::vector<std::pair<QString, QString>> inputs;
    // Steps after the column choice that the main path needs (a dialog's OK, a menu command).
    std::function<void(ProgramFixture&)> afterChoice;
    // Menu items that show the program's results, values and graphs; empty: every item whose
    // name starts with "mnuDisp".
    QStringList views;
    // The columns the cases make degenerate: empty means the clicked ones.
    std::vector<int> dataColumns;
    // Cases that do not apply, by name, with the reason (e.g. a program that takes no more rows).
    std::vector<std::pair<QString, QString>> skip;
};

std::vector<ProgramDriver>& Drivers();
// Adds a driver; returns true (for a static registration in each driver's file).
bool Register(ProgramDriver driver);

// Triggers a menu item a user could reach (it exists, is on and so is every menu over it);
// false otherwise.
bool TriggerIfOn(Program& program, const QString& item);
inline bool TriggerIfOn(ProgramFixture& fx, const QString& item) { return TriggerIfOn(*fx.program, item); }
const ProgramDriver* FindDriver(const QString& name);

// One degenerate case: its name and how it makes the program's table degenerate.
struct DegenerateCase {
    QString name;
    std::function<TableSpec(const ProgramDriver&)> make;
};
const std::vector<DegenerateCase>& DegenerateCases();

// A program process driven through its forms, every prompt answered by a rule: Yes where a
// question offers it (confirm a column, read on after an unreadable entry), OK else, an input
// box by the driver's answer or its default, the open dialog by the file to open.
class Walk {
public:
    explicit Walk(const ProgramDriver& driver);
    ~Walk();
    ProgramFixture& fixture() { return *fx_; }
    Program& program() { return *fx_->program; }

    // Writes the table into the temporary folder, opens it and clicks the driver's columns.
    void Open(const TableSpec& table, const QString& name = "walk.dat");
    void Choose();
    // Open, Choose and the driver's steps after the choice.
    void MainPath(const TableSpec& table);
    // Each of the driver's views that is on, shown in turn; calls check after each (and once
    // before any).
    void EachView(const std::function<void(const QString& view)>& check);
    // Triggers a menu item if it exists and is on; false otherwise.
    bool Trigger(const QString& item);

    // The texts of every grid, label and entry field of the loaded windows but the data window's
    // table: (where, text).
    std::vector<std::pair<QString, QString>> ShownTexts() const;
    // Shown texts that read as a value never computed: "inf", "nan", a search's start value
    // ("1.0E+30" and its forms).
    QStringList ForbiddenTexts() const;
    // Every results grid (not the data window's) by window and name, with its cells joined.
    std::vector<std::pair<QString, QString>> ResultGrids() const;
    // Warning boxes shown since the last ClearMessages.
    QStringList Warnings() const;
    void ClearMessages();

private:
    const ProgramDriver& driver_;
    std::unique_ptr<ProgramFixture> fx_;
    QString openPath_;
};

} // namespace qv::suite
