#pragma once
#include "Form.h"

namespace qv {

class frmTitlePage : public Form {
    Q_OBJECT
public:
    explicit frmTitlePage(Program& program);
    void Load() override;
    // Where the feature text ended (twips from the top), for the height rule.
    int FeatureTextBottom() const { return featureBottom_; }

private:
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
    QLabel* lblFeatures;
    int featureBottom_ = 0;
};

// The defaults the title page sets each time it loads.
void SetTitlePageDefaults(Program& program);

} // namespace qv
