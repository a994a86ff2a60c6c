#pragma once
// What one program adds to the framework: its menu table and menu states, its forms, and the
// hooks where programs differ. Each program derives one class from ProgramModule; the Program
// owns it, and the program's forms are handed it when they are made, so that no window looks
// its program up.
#include "MenuStates.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

class Program;
struct SharedState;

// The menu table: top menus with their items, each item's objectName, caption and command.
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

class ProgramModule {
public:
    explicit ProgramModule(Program& program) : program_(program) {}
    virtual ~ProgramModule() = default;
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    Program& program() const { return program_; }
    SharedState& state() const;

    // The main window's menus and their commands, built once.
    virtual std::vector<MenuSpec> Menus() { return {}; }
    // The program's forms; called after the shell's, so a program may replace one of them.
    virtual void RegisterForms() {}
    // Which items are on while each main window (or view) is in front; applied in one place
    // whenever a window comes to the front.
    virtual MenuStateTable MenuStates() const { return {}; }
    // The view of the window now in front that selects its row of the menu states ("" for the
    // window's own row). A window with several views (the graph with an interpolation mode on)
    // names the view here.
    virtual QString MenuView(const QString& window) const { return window; }

    // The data window's last confirmed column: the program's computation.
    virtual void ColumnsChosen() {}
    // Before Choose Vectors shows the data window again.
    virtual void BeforeChooseVectors() {}
    // The program's own switches when the title page is shown.
    virtual void TitlePageDefaults() {}
    // As the data window loads, before the menu states are applied: the program's own switches
    // of its menus there (the view its menu states follow, for example).
    virtual void DataWindowMenus() {}
    // false keeps the program open (the save question).
    virtual bool CanClose() { return true; }

    // The windows the display and clipboard commands show.
    virtual QString GraphWindow() const { return QStringLiteral("frmGraph"); }
    virtual QString ValuesWindow() const { return QStringLiteral("frmValues"); }

private:
    Program& program_;
};

using ModuleFactory = std::function<std::unique_ptr<ProgramModule>(Program&)>;

// The factory of a module class M with the constructor M(Program&).
template <class M> ModuleFactory MakeModule() {
    return [](Program& program) -> std::unique_ptr<ProgramModule> { return std::make_unique<M>(program); };
}

} // namespace qv
