// The walks' driver of mockline: none, its main path simulates a calibration from the typed
// assumptions and reads no data file (a file is read only to add the simulated columns to it).
