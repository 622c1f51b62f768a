#include "ModuleFile.h"
#include "MessageLanguage.h"

#include "Error.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <elf.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Reads `size` bytes at `offset`; false when the file ends before.
bool readAt(int handle, qint64 offset, void* into, size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(handle, bytes, size, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
        offset += got;
    }
    return true;
}

// What is wrong with the ELF object in `handle` of `fileSize` bytes, as a
// module of this process: of another kind of machine, or shorter than its
// own headers say (every segment and the section table lie within it in a
// whole file). Empty when nothing is.
template <typename Header, typename ProgramHeader>
QString elfProblem(int handle, qint64 fileSize, const Header& own) {
    Header header{};
    if (!readAt(handle, 0, &header, sizeof header))
        return QStringLiteral("is cut short");
    if (header.e_type != ET_DYN || header.e_machine != own.e_machine)
        return QStringLiteral("is a program or library for another kind of machine");
    if (header.e_phentsize != sizeof(ProgramHeader))
        return QStringLiteral("is damaged");
    qint64 needed = qint64(header.e_phoff) + qint64(header.e_phnum) * header.e_phentsize;
    if (header.e_shoff != 0)
        needed = std::max(needed, qint64(header.e_shoff) +
                                      qint64(header.e_shnum) * qint64(header.e_shentsize));
    for (int n = 0; n < header.e_phnum && needed <= fileSize; ++n) {
        ProgramHeader segment{};
        if (!readAt(handle, qint64(header.e_phoff) + qint64(n) * header.e_phentsize, &segment,
                    sizeof segment))
            return QStringLiteral("is cut short");
        needed = std::max(needed, qint64(segment.p_offset) + qint64(segment.p_filesz));
    }
    if (needed > fileSize)
        return QStringLiteral("is cut short (%1 bytes of at least %2)").arg(fileSize).arg(needed);
    return {};
}

// The ELF identity of this process's own executable, which the module
// must share.
template <typename Header> bool ownHeader(Header* header) {
    const int self = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (self < 0)
        return false;
    const bool read = readAt(self, 0, header, sizeof *header);
    ::close(self);
    return read;
}
#endif

} // namespace

ModuleFile::ModuleFile(QString path, QString description)
    : m_path(std::move(path)), m_description(std::move(description)) {}

void ModuleFile::check() const {
    const QString named = QStringLiteral("%1 (%2)").arg(m_description, quotedInput(m_path));
    const auto refuse = [&](const QString& what) {
        return Error::input(
            translated("ModuleFile", "%1 %2; install the program again").arg(named, what));
    };
#ifdef Q_OS_WIN
    if (!QFileInfo(m_path).isFile())
        throw refuse(translated("ModuleFile", "is not a file"));
#else
    const QByteArray path = QFile::encodeName(m_path);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        throw refuse(translated("ModuleFile", "cannot be read: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
    // Checked before it is opened: opening a pipe would wait for a writer.
    if (!S_ISREG(status.st_mode))
        throw refuse(translated("ModuleFile", "is not a regular file"));
    // Whoever may change the module runs code in every process that loads
    // it: its owner is the system (root) or the one who runs it.
    if (status.st_uid != 0 && status.st_uid != ::geteuid())
        throw refuse(
            translated("ModuleFile", "belongs to another user (uid %1)").arg(status.st_uid));
    if (status.st_mode & S_IWOTH)
        throw refuse(translated("ModuleFile", "may be changed by every user"));
#ifdef Q_OS_LINUX
    const int handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0)
        throw refuse(translated("ModuleFile", "cannot be read: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
    unsigned char ident[EI_NIDENT] = {};
    QString problem;
    if (!readAt(handle, 0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) {
        problem = QStringLiteral("is not a shared library");
    } else if (ident[EI_CLASS] == ELFCLASS64) {
        Elf64_Ehdr own{};
        problem = !ownHeader(&own) || own.e_ident[EI_CLASS] != ELFCLASS64 ||
                          own.e_ident[EI_DATA] != ident[EI_DATA]
                      ? QStringLiteral("is a library for another kind of machine")
                      : elfProblem<Elf64_Ehdr, Elf64_Phdr>(handle, status.st_size, own);
    } else if (ident[EI_CLASS] == ELFCLASS32) {
        Elf32_Ehdr own{};
        problem = !ownHeader(&own) || own.e_ident[EI_CLASS] != ELFCLASS32 ||
                          own.e_ident[EI_DATA] != ident[EI_DATA]
                      ? QStringLiteral("is a library for another kind of machine")
                      : elfProblem<Elf32_Ehdr, Elf32_Phdr>(handle, status.st_size, own);
    } else {
        problem = QStringLiteral("is damaged");
    }
    ::close(handle);
    if (!problem.isEmpty())
        throw refuse(problem);
#endif
#endif
}

void ModuleFile::load() {
    check();
#ifdef Q_OS_WIN
    m_library.setFileName(m_path);
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!m_library.load())
        throw Error::input(translated("ModuleFile", "cannot load %1: %2")
                               .arg(m_description, oneLine(m_library.errorString())));
#else
    // RTLD_LOCAL: the static libraries inside keep their symbols to the
    // module, beside the executable's own copies.
    m_handle = ::dlopen(QFile::encodeName(m_path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* reason = ::dlerror();
        throw Error::input(
            translated("ModuleFile", "cannot load %1: %2")
                .arg(m_description, oneLine(QString::fromLocal8Bit(reason ? reason : "unknown"))));
    }
#endif
}

void* ModuleFile::resolve(const char* symbol) {
#ifdef Q_OS_WIN
    return reinterpret_cast<void*>(m_library.resolve(symbol));
#else
    return m_handle ? ::dlsym(m_handle, symbol) : nullptr;
#endif
}
