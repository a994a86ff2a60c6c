// The walks' driver of tabulon: filled in with the program's main path from a data file.
