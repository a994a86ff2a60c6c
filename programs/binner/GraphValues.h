#pragma once
// The arithmetic of Binner's two graphs: the class boxes of the histogram in one strip per
// vector, the area-equivalent normal curve over them, and the points of the normal probability
// scale with the squeezed ordinate of stacked vectors.
#include "binner/Binning.h"
#include <vector>

namespace qv::binner {

struct GraphPoint {
    double X = 0, Y = 0;
};

struct HistogramBox {
    int Vector = 0; // 0-based
    double Left = 0, Right = 0, Bottom = 0, Top = 0;
};

// The baseline of vector k's strip.
double StripBase(const GraphScale& scale, int k, int vectorCount);

// The class boxes of every vector: each class cut at the abscissa's ends, a count at or above
// YEnd drawn to the top of its strip, heights divided by the number of strips.
std::vector<HistogramBox> HistogramBoxes(const BinTable& t, const GraphScale& scale);

// The normal curve of vector k with the area of its histogram, as the polyline the graph draws:
// from XStart in steps of XRange/50 while x <= XEnd. The constant is 6.285714 as the system
// has it, not 2 pi.
std::vector<GraphPoint> NormalOverlayPoints(const BinTable& t, int k, const GraphScale& scale);

// Stacking squeezes the z axis: f = 1 - (VectorCount - 1)/VectorCount * 0.6 and vector k
// (0-based) is offset by 5 k/VectorCount * 0.6, so z' = -2.5 + offset + (z + 2.5) f.
double StackFactor(int vectorCount);
double StackedZ(double z, int k, int vectorCount);

// The plotted points of vector k on the probability scale: the sorted values against
// z'(NormalQuantile(i/n)) for i = 1 .. n - 2 (the two largest values are not plotted).
std::vector<GraphPoint> ProbabilityPoints(const BinTable& t, int k);

// The line a normal distribution of vector k's mean and SD gives: (m - s, z'(-1)) to (m + s, z'(1)).
ClipSegment ProbabilityLine(const BinTable& t, int k);

} // namespace qv::binner
