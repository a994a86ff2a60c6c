// The walks' driver of duomean: filled in with the program's main path from a data file.
