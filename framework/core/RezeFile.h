#pragma once
// Reading and writing the suite's "*.dat" data files.
#include "SharedState.h"
#include <QByteArray>
#include <QString>

namespace qv {

// Reads the file named by state.Table.FilePath into state.Table. On failure shows
// "This is not a correct data file. Select another one" and sets InputStatus = "Error".
void ReadDataFile(SharedState& state);
// The same over bytes already in memory (what ReadDataFile does after opening the file).
void ReadDataBytes(const QByteArray& bytes, SharedState& state);

// Open File's read: FilePath = path, then the read. A refused file leaves FilePath as it was
// and clears the status; returns true when the table was read.
bool OpenDataFile(SharedState& state, const QString& path);

// Writes state.Table to its FilePath. Returns true when the file was written.
bool WriteDataFile(SharedState& state);
// The file's bytes as WriteDataFile writes them.
QByteArray DataFileBytes(const DataTable& table);
// Asks for a name with the save dialog, then writes. Returns true when written.
bool SaveDataFileAs(SharedState& state);

} // namespace qv
