// The walks' driver of countplan: filled in with the program's main path from a data file.
