#include "ScratchFolder.h"
#include "MessageLanguage.h"

#include "Error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A folder younger than this is never taken for stale: its run may not
// have locked it yet.
constexpr qint64 youngestStaleSeconds = 60;

#ifndef Q_OS_WIN
// An open handle of `path` (a folder), locked for this process alone;
// -1 when the folder cannot be opened or another process holds the lock.
int lockedFolder(const QString& path) {
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return -1;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return -1;
    }
    return handle;
}
#endif

} // namespace

QString ScratchFolder::temporaryFolder() {
    return QDir::tempPath();
}

QString ScratchFolder::noSpaceProblem(int savedErrno) {
    const QStorageInfo storage(temporaryFolder());
    const bool full = savedErrno == ENOSPC
#ifdef EDQUOT
                      || savedErrno == EDQUOT
#endif
                      || (storage.isValid() && storage.bytesAvailable() < 64 * 1024);
    if (!full)
        return {};
    return translated("ScratchFolder",
                      "no space left in the temporary folder %1; make room there, or set "
                      "TMPDIR to a folder with room")
        .arg(temporaryFolder());
}

void ScratchFolder::removeStale() {
#ifndef Q_OS_WIN
    const QDir folder(temporaryFolder());
    const QStringList names = folder.entryList({QLatin1String(namePrefix) + u'*'},
                                               QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 ||
            !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
            now - qint64(status.st_mtime) < youngestStaleSeconds)
            continue;
        const int lock = lockedFolder(path);
        if (lock < 0)
            continue; // in use by a run, or not ours to open
        QDir(path).removeRecursively();
        ::close(lock);
    }
#endif
}

QString ScratchFolder::templateAfterRemovingStale() {
    removeStale();
    return temporaryFolder() + u'/' + QLatin1String(namePrefix) + QStringLiteral("XXXXXX");
}

ScratchFolder::ScratchFolder() : m_dir(templateAfterRemovingStale()) {
    if (!m_dir.isValid()) {
        const int saved = errno;
        QString problem = noSpaceProblem(saved);
        if (problem.isEmpty())
            problem =
                translated("ScratchFolder", "no folder can be made in the temporary folder %1 (%2)")
                    .arg(temporaryFolder(), m_dir.errorString());
        throw Error::output(translated("ScratchFolder", "cannot make the Excel workbook: ") +
                            problem);
    }
#ifndef Q_OS_WIN
    // Where locks cannot be taken (some network file systems), the folder
    // goes unlocked, and no run takes it for stale either.
    m_lock = lockedFolder(m_dir.path());
#endif
}

ScratchFolder::~ScratchFolder() {
    m_dir.remove();
#ifndef Q_OS_WIN
    if (m_lock >= 0)
        ::close(m_lock);
#endif
}
