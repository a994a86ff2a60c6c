#pragma once
#include <QString>

namespace qv {

// A name that names a file in its folder and nowhere else: not empty, no path separator, not
// "." or "..".
bool IsPlainProgramName(const QString& name);
// Starts folder/name directly (no shell), detached. Returns false when it could not be started,
// and at once for a name that is not a plain file name; `tried` then holds the path that was
// tried.
bool StartProgram(const QString& folder, const QString& name, QString* tried = nullptr);
// A file for the program is in the folder (executable or not).
bool ProgramPresent(const QString& folder, const QString& name);
// The folder of the running executable.
QString ProgramFolder();

} // namespace qv
