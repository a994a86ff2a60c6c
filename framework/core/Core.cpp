// Anchor of the core library.
