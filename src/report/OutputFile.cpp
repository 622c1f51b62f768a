#include "OutputFile.h"

#include "Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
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
    throw Error::output(QStringLiteral("cannot write %1: %2").arg(target, reason));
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
// pipe, terminal or socket through a QFile written directly.
struct OutputStream::Target {
    QString name;
    std::unique_ptr<QSaveFile> saveFile;
    std::unique_ptr<QFile> direct;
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
        if (info.exists() && !info.isFile()) {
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
    QFileDevice& file =
        t.saveFile ? static_cast<QFileDevice&>(*t.saveFile) : static_cast<QFileDevice&>(*t.direct);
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

void OutputStream::commit() {
    Target& t = *m_target;
    if (t.done)
        fail(t.name, QStringLiteral("written already"));
    flush();
    t.done = true;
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
