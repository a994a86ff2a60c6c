// Anchor of the ui library.
