// The walks' driver of mockline: filled in with the program's main path from a data file.
