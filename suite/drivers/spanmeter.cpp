// The walks' driver of spanmeter: filled in with the program's main path from a data file.
