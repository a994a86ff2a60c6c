/*
 * Builds the choices for the smoothing dialogs and stores the chosen one in z.Filter. In both
 * functions SelectMode "Order" means the filter order, and any other text the filter type.
 */
#include "zudero/FilterChoice.h"

namespace qv::zudero {

namespace {
// The order must match the captions below: entry i is option i + 1.
const QStringList& TypeTexts() {
    static const QStringList types = {FilterNone, FilterBoxCar, FilterMovingAverage, FilterSavitzkyGolay};
    return types;
}
} // namespace

SelectChoice FilterChoiceFor(const ZuderoState& z) {
    if (z.SelectMode == "Order")
        return {"Select Savitzky-Golay Filter Order",
                "Savitzky-Golay Filter Order",
                {"quadratic", "cubic"},
                z.Filter.PolynomialOrder == 2   ? 1
                : z.Filter.PolynomialOrder == 3 ? 2
                                                : 0};
    // An unknown type gives -1 + 1 = 0, no option.
    return {"Select Smoothing Procedure",
            "Filter Type",
            {"none", "Box-Car", "Moving Average", "Savitski-Golay filter"},
            static_cast<int>(TypeTexts().indexOf(z.Filter.FilterType)) + 1};
}

FilterChoiceStep TakeFilterChoice(ZuderoState& z, int option) {
    if (z.SelectMode == "Order") {
        // Option 1 stores order 2, option 2 order 3; others change nothing.
        if (option == 1 || option == 2) z.Filter.PolynomialOrder = option + 1;
        return FilterChoiceStep::Smooth;
    }
    if (option >= 1 && option <= TypeTexts().size()) z.Filter.FilterType = TypeTexts()[option - 1];
    return FilterChoiceStep::AskWidth;
}

} // namespace qv::zudero
