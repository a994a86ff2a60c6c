// The walks' driver of driftchart: filled in with the program's main path from a data file.
