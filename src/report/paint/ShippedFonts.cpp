/*
 * Registers the font files beside the executable with Qt on Windows and collects their family
 * names.
 */
#include "ShippedFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

QString ShippedFonts::folder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

QStringList ShippedFonts::add() {
    QStringList families;
#ifdef Q_OS_WIN
    const QDir dir(folder());
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                             QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        // A negative id means Qt could not load the file, so it is skipped and the others still
        // count.
        if (id >= 0)
            families << QFontDatabase::applicationFontFamilies(id);
    }
    families.removeDuplicates();
#endif
    return families;
}
