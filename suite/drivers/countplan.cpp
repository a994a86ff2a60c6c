// Countplan reads no data file: its inputs are typed in its dialogs, so the walks do not take it.
