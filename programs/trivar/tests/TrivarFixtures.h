#pragma once
// The designs the tests share.
#include "trivar/Effects.h"

namespace qv::trivar::testing {

// The sample file's yields in the standard order, with A at 60/80 °C, B at pH 4/6 and C at
// 10/20 min.
inline const FactorValues SampleLow{60, 4, 10};
inline const FactorValues SampleHigh{80, 6, 20};
inline const RunValues SampleYields{57.83, 62.19, 59.28, 57.03, 70.49, 61.74, 57.45, 70.23};

// 10 with A low and 14 with A high.
inline RunValues OnlyAMatters() {
    RunValues y{};
    for (int j = 0; j < RunCount; ++j) y[j] = RunCodes()[j][0] ? 14 : 10;
    return y;
}

} // namespace qv::trivar::testing
