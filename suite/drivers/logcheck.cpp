// The walks' driver of logcheck: filled in with the program's main path from a data file.
