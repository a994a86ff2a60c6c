// The walks' driver of trivar: filled in with the program's main path from a data file.
