#include "Process.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace qv {

namespace {

// The names the programs use are the launcher's ("Duomean.exe", "talv.exe"); the executables
// here are built in lower case without an extension. The name as given is tried first.
QStringList Candidates(const QString& name) {
    QStringList names{name};
    QString bare = name;
    if (bare.endsWith(".exe", Qt::CaseInsensitive)) bare.chop(4);
    for (const QString& n : {bare, bare.toLower()})
        if (!n.isEmpty() && !names.contains(n)) names << n;
    return names;
}

// The first candidate that is a file in the folder, or "".
QString FoundPath(const QDir& dir, const QString& name, bool executable) {
    for (const QString& n : Candidates(name)) {
        const QString path = QDir::cleanPath(dir.filePath(n));
        const QFileInfo info(path);
        if (info.isFile() && (!executable || info.isExecutable())) return path;
    }
    return {};
}

} // namespace

bool IsPlainProgramName(const QString& name) {
    if (name.trimmed().isEmpty() || name == "." || name == "..") return false;
    // No separator of either kind: the name cannot leave the folder.
    if (name.contains('/') || name.contains('\\') || name.contains(QChar(0))) return false;
    return !QDir::isAbsolutePath(name);
}

bool StartProgram(const QString& folder, const QString& name, QString* tried) {
    const QDir dir(folder);
    if (tried) *tried = QDir::cleanPath(dir.filePath(name));
    if (!IsPlainProgramName(name)) return false;
    const QString path = FoundPath(dir, name, true);
    if (path.isEmpty()) return false;
    if (tried) *tried = path;
    // Started directly: no shell sees the name, so blanks and quotes in it are harmless.
    return QProcess::startDetached(path, {}, folder);
}

bool ProgramPresent(const QString& folder, const QString& name) {
    return IsPlainProgramName(name) && !FoundPath(QDir(folder), name, false).isEmpty();
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

} // namespace qv
