/*
 * Picks the source tree's docs folder or the running program's own, and creates it before
 * returning the path.
 */
#include "ScreenshotFolder.h"

#include <QCoreApplication>
#include <QDir>

QString screenshotFolder() {
    const QString folder = qEnvironmentVariable("JAEMU_SCREENSHOTS") == QLatin1String("1")
                               ? QStringLiteral(JAEMU_SOURCE_DIR "/docs")
                               : QCoreApplication::applicationDirPath();
    QDir().mkpath(folder);
    return folder;
}
