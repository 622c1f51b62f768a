/*
 * Sets one environment variable on Windows, unless it exists, even empty.
 */
#include "RegexpJit.h"

#include <QByteArray>
#include <QtGlobal>

void avoidRegexpJitOnWindows() {
#ifdef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}
