#pragma once
// The fixed texts of the features window, one per program, as lists of printed lines.
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::talv {

struct FeaturePiece {
    enum class Kind { Text, Column, Symbol };
    Kind kind = Kind::Text;
    QString text;   // Text: printed unchanged, blanks included
    int number = 0; // Column: character column (1 = left margin); Symbol: the Symbol font's code
};

struct FeatureLine {
    bool bold = false;
    std::vector<FeaturePiece> pieces; // none: an empty line
};

struct FeatureText {
    QString program; // the File Name of the grid
    std::vector<FeatureLine> lines;
};

// All 27 texts in the order of the grid's rows.
const std::vector<FeatureText>& FeatureTexts();
// The text of a program; nullptr when it has none.
const FeatureText* FeatureTextOf(const QString& program);
// A line as plain text: text pieces as they stand, Symbol characters as the letters they show,
// nothing for a column move.
QString PlainLine(const FeatureLine& line);
// The data files a text names ("QUELTA2.DAT"), as they are written there.
QStringList NamedDataFiles(const FeatureText& text);

} // namespace qv::talv
