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

} // namespace

bool StartProgram(const QString& folder, const QString& name, QString* tried) {
    const QDir dir(folder);
    const QString first = QDir::cleanPath(dir.filePath(name));
    if (tried) *tried = first;
    if (name.trimmed().isEmpty()) return false;
    for (const QString& n : Candidates(name)) {
        const QString path = QDir::cleanPath(dir.filePath(n));
        const QFileInfo info(path);
        if (!info.isFile() || !info.isExecutable()) continue;
        if (tried) *tried = path;
        // Started directly: no shell sees the name, so blanks and quotes in it are harmless.
        return QProcess::startDetached(path, {}, folder);
    }
    return false;
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

} // namespace qv
