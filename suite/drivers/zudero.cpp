// The walks' driver of zudero: filled in with the program's main path from a data file.
