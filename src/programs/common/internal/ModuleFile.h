// A module loaded by its full path and nothing else: the file is checked
// before the system maps it (a file cut short would kill the process with
// SIGBUS on first touch, a pipe would hang it), and no other place is tried
// (QLibrary looks in a haswell/ folder beside the path first on a processor
// with AVX2, so a file there would run in place of the one installed).
#pragma once

#include <QString>
#ifdef Q_OS_WIN
#include <QLibrary>
#endif

class ModuleFile {
public:
    // `description` names the module in messages ("the module of ...").
    ModuleFile(QString path, QString description);
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;
    // The module stays loaded to the end of the process, as what it makes
    // lives to the end.
    ~ModuleFile() = default;

    // Checks the file, then loads it with every symbol resolved now (a
    // library that it needs and lacks fails here, in one line). Throws
    // Error (input) saying what is wrong with the file and what to do.
    void load();
    // The entry point `symbol`, or null.
    void* resolve(const char* symbol);

private:
    void check() const;
    QString m_path;
    QString m_description;
#ifdef Q_OS_WIN
    QLibrary m_library;
#else
    void* m_handle = nullptr;
#endif
};
