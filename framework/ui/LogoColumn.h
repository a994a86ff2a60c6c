#pragma once
#include <QLabel>
#include <QString>

namespace qv {

// The title page's left column: logo, suite title, program name and credits labels.
struct LogoColumn {
    QLabel* lblLogo;
    QLabel* lblLogo2;
    QLabel* lblTitle;
    QLabel* lblName;
    QLabel* lblblau1;
    QLabel* lblCredits1;
    QLabel* lblblau2;
    QLabel* lblCredits2;
    QLabel* lblblau3;
    QLabel* lblCredits3;
};
inline constexpr int LogoColumnWidth = 2820;
LogoColumn BuildLogoColumn(QWidget* page, const QString& suiteTitle, const QString& programName);

} // namespace qv
