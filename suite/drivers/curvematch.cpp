// The walks' driver of curvematch: filled in with the program's main path from a data file.
