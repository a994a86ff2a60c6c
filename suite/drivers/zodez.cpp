// The walks' driver of zodez: filled in with the program's main path from a data file.
