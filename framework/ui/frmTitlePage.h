#pragma once
#include "Form.h"
#include "LogoColumn.h"

namespace qv {

class frmTitlePage : public Form {
    Q_OBJECT
public:
    explicit frmTitlePage(Program& program);
    void Load() override;
    // Where the feature text ended (twips from the top), for the height rule.
    int FeatureTextBottom() const { return featureBottom_; }

private:
    LogoColumn logo_;
    QLabel*& lblLogo = logo_.lblLogo;
    QLabel*& lblCredits1 = logo_.lblCredits1;
    QLabel*& lblCredits2 = logo_.lblCredits2;
    QLabel*& lblCredits3 = logo_.lblCredits3;
    QLabel* lblFeatures;
    int featureBottom_ = 0;
};

// The defaults the title page sets each time it loads.
void SetTitlePageDefaults(Program& program);

} // namespace qv
