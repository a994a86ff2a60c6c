// The walks' driver of binner: filled in with the program's main path from a data file.
