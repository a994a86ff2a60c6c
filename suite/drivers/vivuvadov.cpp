// The walks' driver of vivuvadov: filled in with the program's main path from a data file.
