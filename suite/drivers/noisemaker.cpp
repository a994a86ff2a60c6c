// The walks' driver of noisemaker: filled in with the program's main path from a data file.
