#pragma once
#include <QString>

namespace qv {

// Starts folder/name directly (no shell), detached. Returns false when it could not be started;
// `tried` then holds the path that was tried.
bool StartProgram(const QString& folder, const QString& name, QString* tried = nullptr);
// The folder of the running executable.
QString ProgramFolder();

} // namespace qv
