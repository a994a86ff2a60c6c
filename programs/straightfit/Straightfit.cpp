// Anchor of the program library.
