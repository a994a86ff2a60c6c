// The walks' driver of gridcube: filled in with the program's main path from a data file.
