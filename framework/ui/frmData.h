#pragma once
#include "DataTable.h"
#include "Form.h"
#include <memory>

class QGroupBox;

namespace qv {

class FlexGrid;
class GridCellSource;

// The data window: the whole table in a grid, and the column choice by clicking.
class frmData : public Form {
    Q_OBJECT
public:
    explicit frmData(Program& program);
    ~frmData() override;
    void Load() override;

    FlexGrid& Grid() { return *grdData; }
    QString ProceedText() const;
    void SetProceed(const QString& text);
    // One step of the column choice on column c (what a click on the grid does).
    void ChooseColumn(int c);

protected:
    // Hooks for a program whose data window does more than the column choice (the editor).
    // Called by Load after the window is sized and decorated, before the labels are fitted.
    virtual void BeforeLabels() {}
    // Called at the end of Load; here the table is checked for the column choice.
    virtual void AfterLoad();
    virtual void GridClick();
    // The grid text of a cell.
    virtual QString CellText(int column, int row);
    void FillGrid();

    QLabel* lblTitle;
    QLabel* lblFile;
    QGroupBox* fraSize;
    QLabel* lblRows;
    QLabel* lblColumns;
    QGroupBox* fraProceed;
    QLabel* lblProceed;
    QGroupBox* fraRound;
    QLabel* lblRounding;
    FlexGrid* grdData;

private:
    class TableCells;
    std::unique_ptr<TableCells> tableCells_;
};

// The data window's cell text: rounded when the table asks for it.
QString DataCellText(const DataTable& table, int column, int row);

} // namespace qv
