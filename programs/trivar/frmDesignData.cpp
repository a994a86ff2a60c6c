/*
 * Runs the data window in one of two ways, chosen by the module's ChoosingColumns. For a file,
 * clicks on columns go to ChooseDesignColumn until the choice is complete. For a typed design,
 * Enter and clicks go through the module's TypedEntry, and this window repeats each step in the
 * grid, the marked cell and the prompt. Both ways end in RunFactorAnalysis, and if this window is
 * still the one found as frmData afterwards, the analysis was refused and the window is made ready
 * for another try.
 */
#include "trivar/frmDesignData.h"
#include "Controls.h"
#include "FlexGrid.h"
#include "Fonts.h"
#include "Layout.h"
#include "NumberText.h"
#include "Program.h"
#include "TextMeasure.h"
#include "trivar/Trivar.h"
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace qv::trivar {

namespace {
constexpr Color kMark = 0x80FFFF;
// Rounds to the nearest whole number where a plain cast would cut: 1200.7 gives 1201.
int Whole(double v) { return static_cast<int>(std::lround(v)); }
} // namespace

frmDesignData::frmDesignData(TrivarProgram& module) : frmData(module.program()), module_(module) {
    lblComment =
        MakeLabel(this, "lblComment",
                  QString(" A file is only appropriate if there are 3 columns for the 3 parameters with "
                          "values") +
                      "\n" +
                      "  for low and high levels in the first 2 rows and 8 low/high indices (0/1) for the "
                      "levels." +
                      "\n" + "  An additional column contains the observed results for each combination of levels");
    StyleLabel(lblComment, ColorWhite, ColorBlack, {"Arial", 9, false, false}, Qt::AlignLeft | Qt::AlignVCenter);
    // Everything made here starts hidden, since each way of loading needs only a part:
    // LoadFileChoice shows the comment, LoadTypedGrid the box and the buttons.
    lblComment->hide();
    txtModify = new QLineEdit(this);
    txtModify->setObjectName("txtModify");
    txtModify->hide();
    // Without the filter, Enter in the box would not reach EnterText.
    txtModify->installEventFilter(this);
    cmdExit = MakeExitButton(this, "cmdExit");
    cmdOk = MakeOkButton(this, "cmdOk");
    cmdExit->hide();
    cmdOk->hide();
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Exit(); });
}

bool frmDesignData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtModify && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main Enter key and the one on the keypad as different keys. Returning
        // true ends the handling of the key here.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterText(txtModify->text());
            return true;
        }
    }
    return frmData::eventFilter(watched, event);
}

void frmDesignData::AfterLoad() {
    if (module_.ChoosingColumns())
        LoadFileChoice();
    else
        LoadTypedGrid();
}

void frmDesignData::LoadFileChoice() {
    SharedState& s = program().state();
    const DataTable& t = s.Table;
    // The font of lblComment, set so that the measured size fits the label.
    Picture1().SetFont({"Arial", 9, false, false});
    const int commentWidth = Whole(Picture1().TextWidth(lblComment->text())) + 200;
    const int commentHeight = Whole(Picture1().TextHeight(lblComment->text())) + 100;
    const int commentTop = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 200;
    PlaceTwips(lblComment, (WidthTwips() - commentWidth) / 2, commentTop, commentWidth, commentHeight);
    lblComment->show();
    const int frameTop = commentTop + commentHeight + 100;
    for (QWidget* f :
         {static_cast<QWidget*>(fraSize), static_cast<QWidget*>(fraProceed), static_cast<QWidget*>(fraRound)})
        SetTopTwips(f, frameTop);
    FlexGrid& g = *grdData;
    g.SetTop(frameTop + HeightTwipsOf(fraProceed) + 100);
    // Table row r stands in grid row r + 2. The first two rows hold the levels, so table row 3 is
    // experiment 1.
    for (int r = 1; r <= t.RowCount; ++r)
        g.SetTextMatrix(r + 2, 0,
                        r == 1   ? QString("low level")
                        : r == 2 ? QString("high level")
                                 : QString::number(r - 2));
    Picture1().SetFont(s.MainFont);
    // Column widths come first, then the grid's size, then its fit to the form; centring comes
    // last because it needs the final width.
    FitGridColumnsAll(*this, g, 0, t.ColumnCount);
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);

    // With a table of the wrong shape the window still shows the data, but neither the prompt nor
    // the step for choosing columns is set.
    if (!CheckDesignShape(s, t).isEmpty()) return;
    SetProceed(FirstColumnPrompt());
    s.DataWindowStep = 1;
}

// Uses the same rounding as EnterTypedText, so a value looks alike whether loaded or just typed.
QString frmDesignData::NumberText(double value) const {
    const DataTable& t = module_.program().state().Table;
    return t.RoundingOn ? FormatSignificant(value, t.RoundingDigits, t.RoundingDigits + 5) : PlainNumberText(value);
}

void frmDesignData::LoadTypedGrid() {
    SharedState& s = program().state();
    TrivarState& st = module_.st;
    TypedEntry& e = st.Entry;
    const int frameTop = TopTwipsOf(lblFile) + HeightTwipsOf(lblFile) + 400;
    for (QWidget* f :
         {static_cast<QWidget*>(fraSize), static_cast<QWidget*>(fraProceed), static_cast<QWidget*>(fraRound)})
        SetTopTwips(f, frameTop);
    const int buttonTop = frameTop + HeightTwipsOf(fraProceed) + 100;
    PlaceTwips(cmdExit, LeftTwipsOf(fraRound), buttonTop, 1100, 450);
    PlaceTwips(cmdOk, LeftTwipsOf(cmdExit) + 1100 + 100, buttonTop, 1100, 450);
    PlaceTwips(txtModify, LeftTwipsOf(fraSize), buttonTop + 60, 2100, 330);
    cmdExit->show();
    cmdOk->show();
    txtModify->show();
    txtModify->setFont(ToQFont(s.MainFont));

    FlexGrid& g = *grdData;
    // Row 0 holds the column names, rows 1 and 2 header and dimension, rows 3 to 10 the eight
    // runs. The first three are fixed, which Mark must allow for.
    g.SetRows(11);
    g.SetCols(5);
    g.SetFixedRows(3);
    g.SetFixedCols(1);
    // Emptied first, because results not yet typed are skipped below and would otherwise keep an
    // old text.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 5; ++c) g.SetTextMatrix(r, c, QString());
    g.SetTextMatrix(0, 0, "i ");
    const char* heads[] = {"parameter A", "parameter B", "parameter C", "exp. results"};
    for (int c = 1; c <= 4; ++c) g.SetTextMatrix(0, c, heads[c - 1]);
    for (int k = 0; k < FactorCount; ++k) {
        g.SetTextMatrix(1, k + 1, st.Headers[static_cast<size_t>(k)]);
        g.SetTextMatrix(2, k + 1, st.Dimensions[static_cast<size_t>(k)]);
    }
    g.SetTextMatrix(1, 4, e.Header);
    g.SetTextMatrix(2, 4, e.Dimension);
    for (int j = 1; j <= RunCount; ++j) {
        const size_t i = static_cast<size_t>(j - 1);
        g.SetTextMatrix(j + 2, 0, QString::number(j));
        for (int k = 0; k < FactorCount; ++k) {
            const size_t kk = static_cast<size_t>(k);
            // The run's code for the factor picks the level: with levels 60 and 80, code 0 shows
            // 60 and code 1 shows 80.
            g.SetTextMatrix(j + 2, k + 1, NumberText(RunCodes()[i][kk] ? st.Input.High[kk] : st.Input.Low[kk]));
        }
        if (e.Results[i]) g.SetTextMatrix(j + 2, 4, NumberText(*e.Results[i]));
    }
    for (int c = 0; c < 5; ++c) {
        g.SetColAlignment(c, CellAlign::RightCenter);
        g.SetFixedAlignment(c, CellAlign::CenterCenter);
    }
    lblRows->setText(" 10 row(s)");
    lblColumns->setText(" 4 column(s)");
    const int gridTop = buttonTop + 450 + 100;
    g.SetTop(gridTop);
    FitGridColumnsAll(*this, g, 0, 4);
    FitGridSize(g);
    FitGridToForm(*this, g);
    g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    SetProceed(TypedEntryPrompt(e));
    // Corrections start with no cell marked, so the box gets the focus here only while a new
    // design is being typed.
    if (e.EntryState == "New" && e.MarkedRow > 0) {
        Mark(e.MarkedRow, true);
        txtModify->setFocus();
    }
}

// The colour is the only record of a mark in the grid, so Mark and this test must use the same
// one.
bool frmDesignData::Marked(int row) const { return grdData->CellBackColor(row, 4) == kMark; }

void frmDesignData::Mark(int row, bool on) {
    // Row 0 means that no cell is marked, so callers may pass MarkedRow unchecked.
    if (row <= 0) return;
    // Unmarking has to give back the right ground: header and dimension lie in fixed rows, the
    // results do not.
    const Color back = row < grdData->FixedRows() ? grdData->BackColorFixed() : grdData->BackColor();
    grdData->SetCellBackColor(row, 4, on ? kMark : back);
}

void frmDesignData::GridClick() { ClickCell(grdData->Row(), grdData->Col()); }

void frmDesignData::ClickCell(int row, int column) {
    SharedState& s = program().state();
    if (!module_.ChoosingColumns()) {
        TypedEntry& e = module_.st.Entry;
        // Read before ClickTypedCell replaces it, or the old mark could not be removed.
        const int before = e.MarkedRow;
        const QString prompt = ClickTypedCell(e, row, column);
        if (prompt.isEmpty()) return;
        // Off before on, so that a second click on the same cell leaves it marked.
        Mark(before, false);
        Mark(e.MarkedRow, true);
        SetProceed(prompt);
        txtModify->setFocus();
        return;
    }
    if (column < 1 || column > s.Table.ColumnCount) return; // the row names are no column
    const ColumnClickOutcome outcome = ChooseDesignColumn(s, module_.st.Columns, column);
    if (outcome.Result == ColumnClickOutcome::Kind::Confirmed) SetProceed(outcome.ProceedText);
    // Only a complete choice goes on to the analysis; after any other click the window waits for
    // the next one.
    if (outcome.Result != ColumnClickOutcome::Kind::Complete) return;
    module_.RunFactorAnalysis();
    if (program().Find("frmData") == this) {
        // The design was refused: the columns are chosen again.
        s.DataWindowStep = 1;
        SetProceed(FirstColumnPrompt());
    }
}

void frmDesignData::EnterText(const QString& text) {
    SharedState& s = program().state();
    TypedEntry& e = module_.st.Entry;
    const DataTable& t = s.Table;
    // EnterTypedText moves the mark on, so the row to unmark must be kept from before.
    const int marked = e.MarkedRow;
    const EntryStep step = EnterTypedText(s, e, text, t.RoundingOn, t.RoundingDigits);
    if (!step.Accepted) {
        txtModify->clear();
        txtModify->setFocus();
        return;
    }
    FlexGrid& g = *grdData;
    g.SetTextMatrix(step.CellRow, 4, step.CellText);
    Picture1().SetFont(s.MainFont);
    const int width = Whole(Picture1().TextWidth(step.CellText)) + 80;
    // The column only grows. A text that fits leaves the layout alone, a wider one needs size, fit
    // and centring again.
    if (g.ColWidth(4) < width) {
        g.SetColWidth(4, width);
        FitGridSize(g);
        FitGridToForm(*this, g);
        g.SetLeft((WidthTwips() - g.Width() - 100) / 2);
    }
    txtModify->clear();
    Mark(marked, false);
    if (!step.ProceedText.isEmpty()) SetProceed(step.ProceedText);
    // While typing, the mark moves to the next row. After the last result or a correction
    // MarkedRow is 0, and no cell is marked until a click.
    if (e.EntryState == "New" && e.MarkedRow > 0) Mark(e.MarkedRow, true);
    txtModify->setFocus();
}

void frmDesignData::Ok() {
    SharedState& s = program().state();
    TrivarState& st = module_.st;
    // A full copy, taken before AcceptTypedEntry changes the entry's state, so a refused analysis
    // can be undone below.
    const TrivarState before = st;
    const std::optional<RunValues> results = AcceptTypedEntry(s, st.Entry);
    // A missing result ends here with the design untouched.
    if (!results) return;
    st.Input.Results = *results;
    // Index 3 is the target variable, after the three factors.
    st.Headers[3] = st.Entry.Header;
    st.Dimensions[3] = st.Entry.Dimension;
    st.DesignEntryState = st.Entry.EntryState;
    // Corrected results start from the target limits as set, put back before the analysis runs.
    if (st.DesignEntryState == "Change") {
        st.Limits.TargetLower = st.TargetLowerAsSet;
        st.Limits.TargetUpper = st.TargetUpperAsSet;
    }
    module_.RunFactorAnalysis();
    if (program().Find("frmData") == this) {
        // The analysis refused the results: the design in force stays as it was (s as asked),
        // the typed values stay in the grid for their correction.
        const double sd = st.S, threshold = st.Threshold;
        // Restoring the copy also brings back the entry's earlier state, so the typed cells can be
        // corrected. It would overwrite S and Threshold as well, hence the two values saved above
        // and written back after it.
        st = before;
        st.S = sd;
        st.Threshold = threshold;
    }
}

void frmDesignData::Exit() {
    Program& p = program();
    p.Unload(this);
    // Back to the design's results when there are any; a design not yet analysed starts anew.
    if (!module_.st.Ascent.Steps.empty())
        p.Show("frmGraph");
    else
        p.Show("frmTitlePage");
}

} // namespace qv::trivar
