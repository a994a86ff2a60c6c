// The walks' driver of cubeview: filled in with the program's main path from a data file.
