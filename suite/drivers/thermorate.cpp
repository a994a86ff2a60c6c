// The walks' driver of thermorate: filled in with the program's main path from a data file.
