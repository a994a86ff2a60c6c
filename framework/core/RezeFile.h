#pragma once
// Reading and writing the suite's "*.dat" data files.
#include "SharedState.h"
#include <QByteArray>
#include <QString>

namespace qv {

// Reads the file named by state.Table.FilePath into state.Table and returns true when read.
// On failure shows "This is not a correct data file. Select another one", sets
// InputStatus = "Error" and returns false; the table keeps its previous contents then.
bool ReadDataFile(SharedState& state);
// The same over bytes already in memory (what ReadDataFile does after opening the file).
bool ReadDataBytes(const QByteArray& bytes, SharedState& state);

// Open File's read of the chosen file: FilePath = path, then ReadDataFile. On success
// RoundingOn and Modified are off. On failure InputStatus is cleared again and FilePath gets
// its previous value back, so that a later Save cannot write to the refused file.
// An empty path (cancelled dialog) changes nothing. Returns true when the file was read.
bool OpenDataFile(SharedState& state, const QString& path);

// Writes state.Table to its FilePath. Returns true when the file was written.
bool WriteDataFile(SharedState& state);
// The file's bytes as WriteDataFile writes them (the counts are checked by WriteDataFile).
QByteArray DataFileBytes(const DataTable& table);
// Asks for a name with the save dialog, then writes. Returns true when written.
bool SaveDataFileAs(SharedState& state);

} // namespace qv
