// The walks' driver of tandem: filled in with the program's main path from a data file.
