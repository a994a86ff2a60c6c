/*
 * Holds the registered drivers, builds degenerate tables from a driver's sound data, and runs a
 * program through its forms to collect what it shows. A Walk starts the program with its prompts
 * answered by rule; MainPath then writes a table to a file, opens it, clicks the columns and runs
 * the driver's last steps. The readers of shown texts, grids and warnings report the state at the
 * moment of the call, so they belong after MainPath or inside the check given to EachView.
 */
#include "SuiteWalk.h"
#include "FlexGrid.h"
#include "Form.h"
#include "MainWindow.h"
#include "Printer.h"
#include "Program.h"
#include "RezeFile.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace qv::suite {

int TableSpec::Rows() const {
    size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    return static_cast<int>(rows);
}

// Seventeen significant digits let each finite double be read back from its text exactly. Headers
// and dimensions count from 1: the first column gets "c1" and "[u1]".
TableSpec Numbers(const std::vector<std::vector<double>>& columns) {
    TableSpec t;
    for (size_t j = 0; j < columns.size(); ++j) {
        t.headers << QString("c%1").arg(j + 1);
        t.dimensions << QString("[u%1]").arg(j + 1);
        std::vector<QString> texts;
        for (const double v : columns[j]) texts.push_back(QString::number(v, 'g', 17));
        t.columns.push_back(std::move(texts));
    }
    return t;
}

// A local static is built on first use, so the driver files' static initialisers can register in
// whatever order they run.
std::vector<ProgramDriver>& Drivers() {
    static std::vector<ProgramDriver> drivers;
    return drivers;
}

bool Register(ProgramDriver driver) {
    Drivers().push_back(std::move(driver));
    return true;
}

// The pointer goes into the vector, so a later Register can leave it dangling, along with a Walk
// built on it.
const ProgramDriver* FindDriver(const QString& name) {
    for (const ProgramDriver& d : Drivers())
        if (d.name == name) return &d;
    return nullptr;
}

namespace {

// These numbers count from 1, so the cases subtract 1 to index the table's columns.
std::vector<int> DataColumns(const ProgramDriver& d) { return d.dataColumns.empty() ? d.clicks : d.dataColumns; }

// Every number of the table through f (the empty cells and texts stay).
TableSpec MapNumbers(TableSpec t, const std::function<double(double)>& f) {
    for (auto& column : t.columns)
        for (QString& cell : column) {
            bool ok = false;
            const double v = cell.toDouble(&ok);
            if (ok) cell = QString::number(f(v), 'g', 17);
        }
    return t;
}

// Raises the request to the driver's minimum, so a case that asks for 10 rows never falls short of
// what the main path needs.
TableSpec Sound(const ProgramDriver& d, int rows) { return d.table(std::max(rows, d.minimumRows)); }

} // namespace

const std::vector<DegenerateCase>& DegenerateCases() {
    static const std::vector<DegenerateCase> cases = {
        {"ConstantColumn",
         [](const ProgramDriver& d) {
             TableSpec t = Sound(d, 10);
             const std::vector<int> cols = DataColumns(d);
             if (!cols.empty()) {
                 auto& c = t.columns[size_t(cols.back() - 1)];
                 for (QString& cell : c) cell = c.front();
             }
             return t;
         }},
        {"AllColumnsConstant",
         [](const ProgramDriver& d) {
             TableSpec t = Sound(d, 10);
             for (const int col : DataColumns(d)) {
                 auto& c = t.columns[size_t(col - 1)];
                 for (QString& cell : c) cell = c.front();
             }
             return t;
         }},
        {"MinimumRows", [](const ProgramDriver& d) { return d.table(d.minimumRows); }},
        {"OneRowFewer", [](const ProgramDriver& d) { return d.table(std::max(1, d.minimumRows - 1)); }},
        {"EmptyCells",
         [](const ProgramDriver& d) {
             TableSpec t = Sound(d, 12);
             for (const int col : DataColumns(d)) {
                 auto& c = t.columns[size_t(col - 1)];
                 // Starts at the second row and steps by 3: of 12 rows, the 2nd, 5th, 8th and 11th
                 // lose their value and the first keeps its own.
                 for (size_t r = 1; r < c.size(); r += 3) c[r] = QString();
             }
             return t;
         }},
        {"TextInANumberColumn",
         [](const ProgramDriver& d) {
             TableSpec t = Sound(d, 10);
             const std::vector<int> cols = DataColumns(d);
             if (!cols.empty()) t.columns[size_t(cols.front() - 1)][2] = "abc";
             return t;
         }},
        {"Near1E98", [](const ProgramDriver& d) { return MapNumbers(Sound(d, 10), [](double v) { return v * 1E98; }); }},
        {"Near1E-99",
         [](const ProgramDriver& d) { return MapNumbers(Sound(d, 10), [](double v) { return v * 1E-99; }); }},
        {"Offset1E9Spread1E-6",
         [](const ProgramDriver& d) { return MapNumbers(Sound(d, 10), [](double v) { return 1E9 + v * 1E-6; }); }},
        {"Rows32767", [](const ProgramDriver& d) { return d.table(32767); }},
    };
    return cases;
}

// The fallback answers are set before Start, so a box raised while the program starts already has
// its answer. The lambdas hold this and the driver is kept by reference, so the driver must
// outlive the walk.
Walk::Walk(const ProgramDriver& driver) : driver_(driver) {
    fx_ = std::make_unique<ProgramFixture>(driver.params(), driver.module);
    ScriptedPrompter::Fallback answers;
    answers.message = [](const QString& text, int flags) {
        // A column-block question of a wide printout: No prints the blocks.
        if (text.startsWith("Printable width to small for printing all columns")) return int(AnswerNo);
        const int buttons = flags & 7;
        return buttons == YesNo || buttons == YesNoCancel ? int(AnswerYes) : int(AnswerOk);
    };
    // The first matching prefix wins, so a longer prefix has to stand before a shorter one that it
    // begins with.
    answers.input = [this](const QString& prompt, const QString& defaultText) {
        for (const auto& [prefix, answer] : driver_.inputs)
            if (prompt.startsWith(prefix)) return answer;
        return defaultText;
    };
    // openPath_ is read when the dialog asks, not here, so each Open can put another file in
    // place. Other filters get an empty path.
    answers.file = [this](const QString& filter) { return filter.contains("*.dat") ? openPath_ : QString(); };
    fx_->prompter.SetFallback(answers);
    fx_->Start();
    ProgramFixture::ProcessEvents();
}

Walk::~Walk() = default;

void Walk::Open(const TableSpec& table, const QString& name) {
    SharedState writer(fx_->prompter);
    DataTable& t = writer.Table;
    const int rows = table.Rows(), cols = static_cast<int>(table.columns.size());
    t.Resize(rows, cols);
    for (int j = 1; j <= cols; ++j) {
        t.Header(j) = table.headers.value(j - 1, QString("c%1").arg(j));
        t.Dimension(j) = table.dimensions.value(j - 1);
        const auto& column = table.columns[size_t(j - 1)];
        for (int i = 1; i <= rows; ++i) {
            const QString text = size_t(i - 1) < column.size() ? column[size_t(i - 1)] : QString();
            if (text.isEmpty()) continue;
            bool ok = false;
            const double v = text.toDouble(&ok);
            t.At(j, i) = ok && std::isfinite(v) ? Cell::FromReal(v) : Cell::FromText(text);
        }
    }
    // Set before the open command runs, since the file dialog's answer reads it.
    openPath_ = fx_->dir.filePath(name);
    t.FilePath = openPath_;
    ASSERT_TRUE(WriteDataFile(writer)) << openPath_.toStdString();
    if (driver_.open)
        driver_.open(*fx_);
    else
        program().OpenFileCommand();
    ProgramFixture::ProcessEvents();
}

// Looks the data window up again before each click, so the loop ends quietly once a click has
// closed it. A driver without clicks passes straight through.
void Walk::Choose() {
    for (const int c : driver_.clicks) {
        Form* data = program().Find("frmData");
        if (!data) return; // refused on the way
        auto* grid = data->findChild<FlexGrid*>("grdData");
        if (!grid) return;
        grid->ClickCell(std::min(1, grid->Rows() - 1), c);
        ProgramFixture::ProcessEvents();
    }
}

void Walk::MainPath(const TableSpec& table) {
    Open(table);
    Choose();
    if (driver_.afterChoice) driver_.afterChoice(*fx_);
    ProgramFixture::ProcessEvents();
}

bool Walk::Trigger(const QString& item) { return TriggerIfOn(program(), item); }

bool TriggerIfOn(Program& program, const QString& item) {
    QAction* a = program.Item(item);
    if (!a || !a->isEnabled()) return false;
    // An item of a menu that is off cannot be reached.
    for (QObject* o : a->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o); menu && (!menu->isEnabled() || !menu->menuAction()->isEnabled()))
            return false;
    a->trigger();
    ProgramFixture::ProcessEvents();
    return true;
}

// The empty name marks the check before the first view. Whether a view is on is tested only when
// its turn comes, so an earlier view can switch it on or off; one that is off gets no check.
void Walk::EachView(const std::function<void(const QString& view)>& check) {
    check(QString());
    QStringList views = driver_.views;
    if (views.isEmpty())
        for (QAction* a : program().Main().findChildren<QAction*>())
            // A submenu's own action ("mnuDisplay") opens nothing.
            if (!a->menu() && a->objectName().startsWith("mnuDisp") && !views.contains(a->objectName()))
                views << a->objectName();
    for (const QString& v : views)
        if (Trigger(v)) check(v);
}

namespace {

// The loaded windows of the main window's area.
std::vector<QWidget*> Windows(Program& program) {
    std::vector<QWidget*> out;
    for (QMdiSubWindow* sub : program.Main().Area()->subWindowList())
        if (sub->widget() && sub->isVisible()) out.push_back(sub->widget());
    return out;
}

QString Where(const QWidget* window, const QWidget* w) { return window->objectName() + "/" + w->objectName(); }

} // namespace

std::vector<std::pair<QString, QString>> Walk::ShownTexts() const {
    std::vector<std::pair<QString, QString>> out;
    for (QWidget* window : Windows(*fx_->program)) {
        for (FlexGrid* g : window->findChildren<FlexGrid*>()) {
            if (g->objectName() == "grdData" || !g->isVisibleTo(window)) continue;
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c) {
                    const QString t = g->TextMatrix(r, c);
                    if (!t.isEmpty()) out.push_back({Where(window, g) + QString("(%1,%2)").arg(r).arg(c), t});
                }
        }
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->isVisibleTo(window) && !l->text().isEmpty()) out.push_back({Where(window, l), l->text()});
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (e->isVisibleTo(window) && !e->text().isEmpty()) out.push_back({Where(window, e), e->text()});
    }
    return out;
}

// notANumber needs a non-letter or the text's end on both sides: "-inf" and "nan" are found,
// "info" is not. startValue allows no digit or point before the 1 and no digit after the 30:
// "1.0E+30" and "1E30" are found, "11E30", "1.5E+30" and "1E300" are not.
QStringList Walk::ForbiddenTexts() const {
    static const QRegularExpression notANumber(R"((^|[^A-Za-z])(-?inf|nan|infinity)([^A-Za-z]|$))",
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression startValue(R"((^|[^0-9.])1(\.0*)?E\+?30($|[^0-9]))",
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const auto& [where, text] : ShownTexts())
        if (notANumber.match(text).hasMatch() || startValue.match(text).hasMatch()) found << where + ": " + text;
    return found;
}

// Grids without a single digit are left out, such as one holding only headings. Cells are joined
// row by row and empty ones keep their place, so a value that moves to another cell changes the
// string.
std::vector<std::pair<QString, QString>> Walk::ResultGrids() const {
    std::vector<std::pair<QString, QString>> out;
    for (QWidget* window : Windows(*fx_->program))
        for (FlexGrid* g : window->findChildren<FlexGrid*>()) {
            if (g->objectName() == "grdData" || !g->isVisibleTo(window)) continue;
            QStringList cells;
            bool digits = false;
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c) {
                    cells << g->TextMatrix(r, c);
                    digits = digits || cells.last().contains(QRegularExpression("[0-9]"));
                }
            if (digits) out.push_back({Where(window, g), cells.join("|")});
        }
    return out;
}

// Each flag is compared with its full value, since one made of several bits would otherwise match
// on a single shared bit.
QStringList Walk::Warnings() const {
    QStringList out;
    for (const auto& m : fx_->prompter.Messages())
        if ((m.flags & Exclamation) == Exclamation || (m.flags & Critical) == Critical) out << m.text;
    return out;
}

void Walk::ClearMessages() { fx_->prompter.ClearMessages(); }

} // namespace qv::suite
