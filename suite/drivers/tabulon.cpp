// Tabulon reads no data file: it shows the suite's distribution functions, so the walks do not take it.
