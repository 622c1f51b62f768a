// A private temporary folder for a workbook being made (the workbook library
// writes to files only). It is locked while in use; the folder of a run that
// was killed (kill -9 skips every clean-up) is left unlocked, and the next
// run that makes one removes it: only folders of this name, of this user,
// unlocked and a minute old, so never one that another run is using.
#pragma once

#include <QString>
#include <QTemporaryDir>

class ScratchFolder {
public:
    // Removes stale folders, then makes and locks a new one. Throws Error
    // (output) when none can be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // The temporary folder that holds the scratch folders, for messages.
    static QString temporaryFolder();
    // The message of a failure caused by a full temporary folder, or empty
    // when `savedErrno` and the folder's free space tell of none.
    static QString noSpaceProblem(int savedErrno);

    static constexpr const char* namePrefix = "jaemu-workbook-";

private:
    static void removeStale();
    static QString templateAfterRemovingStale();
    QTemporaryDir m_dir;
    int m_lock = -1;
};
