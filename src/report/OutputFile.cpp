#include "OutputFile.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

void OutputFile::write(const QString& path, const QByteArray& content) {
    if (path.isEmpty() || path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(content) != content.size() ||
            !out.flush())
            throw std::runtime_error("cannot write to standard output");
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}
