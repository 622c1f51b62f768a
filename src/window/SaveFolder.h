// Where the window's save dialogs (the Excel button, the journal list's CSV
// and Excel) start: the folder of the last file saved while the program
// runs; before that the user's documents folder when it exists, else the
// home folder. A documents location is only a name until the folder is
// made, and a dialog started in a folder that is not there proposes a path
// that cannot be written.
#pragma once

#include <QString>

class SaveFolder {
public:
    QString path() const;
    // After a successful save of `savedFile`.
    void remember(const QString& savedFile);

private:
    QString m_last;
};
