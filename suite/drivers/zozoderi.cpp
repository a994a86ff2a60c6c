// The walks' driver of zozoderi: filled in with the program's main path from a data file.
