// The walks' driver of durovodave: filled in with the program's main path from a data file.
