#pragma once
// Binner's two graphs, each one routine for the screen picture and the printed page: the
// histogram (class boxes in one strip per vector, optionally the normal curve of each) and the
// normal probability scale (sorted values against the normal quantile of their rank).
#include "Canvas.h"
#include "DataTable.h"
#include "binner/Binning.h"
#include <QString>
#include <QStringList>

namespace qv::binner {

// The target already has the graph's user scale. drawWidth is the line width: 1 on screen,
// PrintedLineWidth on paper. Both set the tick lengths of their scale.
void DrawHistogram(Canvas& target, BinnerState& st, const DataTable& table, int drawWidth);
void DrawProbabilityScale(Canvas& target, BinnerState& st, const DataTable& table, int drawWidth);

// The parts of the probability scale, in the units of st.ProbabilityScale.
void DrawProbabilityFrame(Canvas& target, const BinnerState& st, int drawWidth);
void DrawPercentTick(Canvas& target, const GraphScale& g, double percent, double length);
void PrintPercentLabel(Canvas& target, const GraphScale& g, double percent, const QString& text);

// The comment printed beside (on paper: under) the probability scale, one text per line.
QStringList ProbabilityCommentLines(const BinnerState& st);
void PrintProbabilityComment(Canvas& target, const BinnerState& st);

// The abscissa title: the analysed column's header, two blanks and its dimension.
QString AbscissaTitle(const BinnerState& st, const DataTable& table);

} // namespace qv::binner
