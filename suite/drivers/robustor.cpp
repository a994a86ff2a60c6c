// The walks' driver of robustor: filled in with the program's main path from a data file.
