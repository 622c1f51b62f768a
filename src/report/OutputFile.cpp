#include "OutputFile.h"
#include "MessageLanguage.h"

#include "Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A buffered QFileDevice reports a failed write only when it flushes, and
// QSaveFile does not look at that flush before it renames: unbuffered, every
// write reports its own failure.
constexpr QIODevice::OpenMode writeMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

// The kernel may accept a write and fail later, when the data goes to the
// disk (delayed allocation, network file systems).
bool syncToDisk(int handle) {
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// QSaveFile may lose the system's reason on the way ("Unknown error"); the
// errno of the failed call still has it.
QString reasonOf(const QFileDevice& file, int savedErrno) {
    const QString text = file.errorString();
    if (savedErrno != 0 && (text.isEmpty() || text == QLatin1String("Unknown error")))
        return QString::fromLocal8Bit(std::strerror(savedErrno));
    return text;
}

[[noreturn]] void fail(const QString& target, const QString& reason) {
    throw Error::output(translated("OutputFile", "cannot write %1: %2").arg(target, reason));
}

// Windows' C runtime opens standard output in text mode, which writes
// every "\n" as "\r\n": csv's own "\r\n" would go out as "\r\r\n", and
// txt and json would differ from the same output written to a file.
void useBinaryMode(int handle) {
#ifdef Q_OS_WIN
    _setmode(handle, _O_BINARY);
#else
    Q_UNUSED(handle);
#endif
}

bool isTerminal(int handle) {
#ifdef Q_OS_WIN
    return _isatty(handle) != 0;
#else
    return ::isatty(handle) != 0;
#endif
}

// A terminal obeys the control characters of what it shows: a name in the
// books holding ESC ]0; retitles the window, ESC [2J clears it. csv carries
// the data as it is, so on a terminal (and only there) they are written as
// escapes; line breaks and tabs stay, and a file or pipe gets every byte.
QByteArray shownOnTerminal(const QByteArray& content) {
    const QString text = QString::fromUtf8(content);
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += c == u'\n' || c == u'\r' || c == u'\t' ? QString(c) : escapedControls(QString(c));
    return out.toUtf8();
}

// A symbolic link that another user put in a shared folder (sticky and
// writable by all, /tmp say) points wherever that user chose: the kernel
// refuses to follow such a link (its protected-symlinks rule), and so do we,
// even where it would let root through. Empty when `path` is no such link.
QString linkOfAnotherUser(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return {};
#else
    struct stat link {};
    struct stat folder {};
    if (::lstat(QFile::encodeName(path).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return {};
    const QString folderPath = QFileInfo(path).absolutePath();
    if (::stat(QFile::encodeName(folderPath).constData(), &folder) != 0)
        return {};
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    if (!shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid)
        return {};
    return translated("OutputFile",
                      "it is a symbolic link of another user (uid %1) in the shared folder "
                      "%2; give another name, or have the link removed")
        .arg(link.st_uid)
        .arg(folderPath);
#endif
}

// The new file that takes a link's place gets what any new file gets: the
// temporary file it was written as is readable by its owner only.
bool giveNewFilePermissions(int handle) {
#ifdef Q_OS_WIN
    Q_UNUSED(handle);
    return true;
#else
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(handle, 0666 & ~mask) == 0;
#endif
}

} // namespace

bool OutputFile::isStandardOutput(const QString& path) {
    return path.isEmpty() || path == QLatin1String("-");
}

void OutputFile::writeStandardOutput(const QByteArray& content) {
    OutputStream out(QStringLiteral("-"));
    out.write(content);
    out.commit();
}

void OutputFile::write(const QString& path, const QByteArray& content) {
    OutputStream out(path);
    out.write(content);
    out.commit();
}

// A regular file goes through a QSaveFile; standard output and a device,
// pipe, terminal or socket through a QFile written directly. A symbolic link
// to a file, or to nothing, is replaced itself by a new file written beside
// it (QSaveFile would write the link's target): the output goes to the name
// given, and a link planted there cannot point it at another file.
struct OutputStream::Target {
    QString name;
    std::unique_ptr<QSaveFile> saveFile;
    std::unique_ptr<QFile> direct;
    std::unique_ptr<QTemporaryFile> linkReplacement;
    bool terminal = false;
    bool done = false;
};

namespace {

// Pieces of this size go out at once: few system calls, little memory.
constexpr qsizetype pieceSize = 256 * 1024;

} // namespace

OutputStream::OutputStream(const QString& path) : m_target(std::make_unique<Target>()) {
    Target& t = *m_target;
    if (OutputFile::isStandardOutput(path)) {
        t.name = QStringLiteral("standard output");
        useBinaryMode(1);
        t.direct = std::make_unique<QFile>();
        if (!t.direct->open(1, writeMode, QFileDevice::DontCloseHandle))
            fail(t.name, t.direct->errorString());
    } else {
        t.name = path;
        const QFileInfo info(path);
        if (info.isDir())
            fail(path, QStringLiteral("it is a folder"));
        if (const QString planted = linkOfAnotherUser(path); !planted.isEmpty())
            fail(path, planted);
        if (info.isSymbolicLink() && (info.isFile() || !info.exists())) {
            t.linkReplacement =
                std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") +
                                                 info.fileName() + QStringLiteral(".XXXXXX"));
            if (!t.linkReplacement->open())
                fail(path, t.linkReplacement->errorString());
        } else if (info.exists() && !info.isFile()) {
            // A device, pipe, terminal or socket: there is nothing to
            // replace, and renaming a file over it would take its place.
            t.direct = std::make_unique<QFile>(path);
            if (!t.direct->open(writeMode))
                fail(path, t.direct->errorString());
        } else {
            t.saveFile = std::make_unique<QSaveFile>(path);
            if (!t.saveFile->open(writeMode))
                fail(path, t.saveFile->errorString());
        }
    }
    if (t.direct)
        t.terminal = isTerminal(t.direct->handle());
    m_pending.reserve(pieceSize);
}

OutputStream::~OutputStream() {
    if (m_target->saveFile && !m_target->done)
        m_target->saveFile->cancelWriting();
    // The link replacement's temporary file removes itself unless renamed.
}

void OutputStream::write(QByteArrayView bytes) {
    // Whole writes gather here, so a piece never splits a character, which
    // the terminal's escaping below reads as text.
    m_pending.append(bytes);
    if (m_pending.size() >= pieceSize)
        flush();
}

void OutputStream::flush() {
    if (m_pending.isEmpty())
        return;
    Target& t = *m_target;
    QFileDevice& file = t.saveFile          ? static_cast<QFileDevice&>(*t.saveFile)
                        : t.linkReplacement ? static_cast<QFileDevice&>(*t.linkReplacement)
                                            : static_cast<QFileDevice&>(*t.direct);
    const QByteArray bytes = t.terminal ? shownOnTerminal(m_pending) : m_pending;
    errno = 0;
    if (file.write(bytes) != bytes.size() || (t.direct && !file.flush())) {
        const QString reason = reasonOf(file, errno);
        if (t.saveFile)
            t.saveFile->cancelWriting();
        t.done = true;
        fail(t.name, reason);
    }
    m_pending.clear();
}

void OutputStream::finishWriting() {
    Target& t = *m_target;
    if (t.done)
        fail(t.name, QStringLiteral("written already"));
    flush();
    QFileDevice* file = t.saveFile          ? static_cast<QFileDevice*>(t.saveFile.get())
                        : t.linkReplacement ? static_cast<QFileDevice*>(t.linkReplacement.get())
                                            : nullptr;
    errno = 0;
    if (file && !syncToDisk(file->handle())) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (t.saveFile)
            t.saveFile->cancelWriting();
        t.done = true;
        fail(t.name, reason);
    }
}

void OutputStream::commit() {
    Target& t = *m_target;
    if (t.done)
        fail(t.name, QStringLiteral("written already"));
    flush();
    t.done = true;
    if (t.linkReplacement) {
        replaceLink();
        return;
    }
    if (!t.saveFile)
        return;
    QSaveFile& file = *t.saveFile;
    if (!syncToDisk(file.handle())) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        fail(t.name, reason);
    }
    errno = 0;
    if (!file.commit())
        fail(t.name, reasonOf(file, errno));
}

void OutputStream::replaceLink() {
    Target& t = *m_target;
    QTemporaryFile& file = *t.linkReplacement;
    if (!file.flush() || !syncToDisk(file.handle()) || !giveNewFilePermissions(file.handle()))
        fail(t.name, reasonOf(file, errno));
    file.close();
    // rename() takes the place of the link itself, never of what it names.
    std::error_code error;
    std::filesystem::rename(QFileInfo(file.fileName()).filesystemFilePath(),
                            QFileInfo(t.name).filesystemFilePath(), error);
    if (error)
        fail(t.name, QString::fromLocal8Bit(error.message()));
    file.setAutoRemove(false);
}
