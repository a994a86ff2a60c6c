// The walks' driver of vuvuvor: filled in with the program's main path from a data file.
