// The walks' driver of keepdate: filled in with the program's main path from a data file.
