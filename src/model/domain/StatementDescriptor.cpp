#include "StatementDescriptor.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

QString statementResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the statement text %s is missing from this build\n",
                     qPrintable(path));
        std::abort();
    }
    return QString::fromUtf8(file.readAll());
}
