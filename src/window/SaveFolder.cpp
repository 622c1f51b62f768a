/*
 * Checks the candidate folders anew on every call, so a remembered folder that has since been
 * deleted gives way to the documents or home folder.
 */
#include "SaveFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SaveFolder::path() const {
    if (!m_last.isEmpty() && QFileInfo(m_last).isDir())
        return m_last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void SaveFolder::remember(const QString& savedFile) {
    m_last = QFileInfo(savedFile).absolutePath();
}
