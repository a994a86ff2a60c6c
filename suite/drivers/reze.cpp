// The walks' driver of reze: filled in with the program's main path from a data file.
