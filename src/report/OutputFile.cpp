#include "OutputFile.h"

#include "Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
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

void writeDirectly(QFile& file, const QString& target, const QByteArray& content) {
    const QByteArray bytes = isTerminal(file.handle()) ? shownOnTerminal(content) : content;
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(target, reasonOf(file, errno));
}

} // namespace

bool OutputFile::isStandardOutput(const QString& path) {
    return path.isEmpty() || path == QLatin1String("-");
}

void OutputFile::writeStandardOutput(const QByteArray& content) {
    QFile out;
    if (!out.open(1, writeMode, QFileDevice::DontCloseHandle))
        fail(QStringLiteral("standard output"), out.errorString());
    writeDirectly(out, QStringLiteral("standard output"), content);
}

void OutputFile::write(const QString& path, const QByteArray& content) {
    if (isStandardOutput(path)) {
        writeStandardOutput(content);
        return;
    }
    const QFileInfo info(path);
    if (info.isDir())
        fail(path, QStringLiteral("it is a folder"));
    if (info.exists() && !info.isFile()) {
        // A device, pipe, terminal or socket: there is nothing to replace,
        // and renaming a file over it would take its place.
        QFile device(path);
        if (!device.open(writeMode))
            fail(path, device.errorString());
        writeDirectly(device, path, content);
        return;
    }
    QSaveFile file(path);
    if (!file.open(writeMode))
        fail(path, file.errorString());
    errno = 0;
    if (file.write(content) != content.size()) {
        const QString reason = reasonOf(file, errno);
        file.cancelWriting();
        fail(path, reason);
    }
    if (!syncToDisk(file.handle())) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        fail(path, reason);
    }
    errno = 0;
    if (!file.commit())
        fail(path, reasonOf(file, errno));
}
