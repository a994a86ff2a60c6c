/*
 * Turns a validation's points and replicate groups into plain values for plotting: residuals
 * filtered to the frame, and segments joining the limits of neighbouring groups.
 */
#include "zodez/ValidationGraph.h"
#include "zodez/Results.h"
#include <cmath>

namespace qv::zodez {

std::vector<CurvePoint> ResidualPoints(const ValidationState& v, const GraphScale& s) {
    std::vector<CurvePoint> points;
    const ValidationPoints& p = v.Points;
    // The smallest of the three counts bounds the loop, so neither array is read past its end.
    const int n = std::min({p.N, static_cast<int>(p.X.size()), static_cast<int>(p.RelativeResidual.size())});
    for (int i = 0; i < n; ++i) {
        const std::optional<double>& r = p.RelativeResidual[i];
        if (r && p.X[i] > s.XStart && p.X[i]<s.XEnd&& * r> s.YStart && *r < s.YEnd) points.push_back({p.X[i], *r});
    }
    return points;
}

std::vector<ClipSegment> GroupLimitChain(const ReplicateGroups& groups, bool withT) {
    std::vector<ClipSegment> chain;
    for (int g = 1; g < groups.GroupCount; ++g) {
        const std::optional<double> from = RelativeGroupLimit(groups, g - 1, withT);
        const std::optional<double> to = RelativeGroupLimit(groups, g, withT);
        // A negative group mean gives a negative limit; fabs keeps this chain the upper one.
        if (from && to) chain.push_back({groups.GroupX[g - 1], std::fabs(*from), groups.GroupX[g], std::fabs(*to)});
    }
    return chain;
}

} // namespace qv::zodez
