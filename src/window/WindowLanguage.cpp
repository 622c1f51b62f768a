/*
 * Loads the Korean translators and hands them to the running application, after switching the
 * command messages to the same locale.
 */
#include "WindowLanguage.h"

#include "MessageLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::vector<std::unique_ptr<QTranslator>> WindowLanguage::translatorsFor(const QLocale& locale) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (locale.language() != QLocale::Korean)
        return translators;
    // Fixed to South Korea whatever the locale's own territory, so every Korean locale loads the
    // same catalogues.
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    // Qt's, where the platform keeps them (Debian: qt6-translations-l10n),
    // then ours, compiled into the program.
    const std::pair<const char*, QString> catalogues[] = {
        {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {"jaemu", QStringLiteral(":/i18n")},
    };
    // Qt asks the translator installed last first, so a text found in both catalogues comes from
    // "jaemu".
    for (const auto& [name, folder] : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(korean, QLatin1String(name), QStringLiteral("_"), folder))
            translators.push_back(std::move(translator));
    }
    return translators;
}

void WindowLanguage::install(const QLocale& locale) {
    // The command core's messages in the window's language.
    MessageLanguage::use(locale);
    for (std::unique_ptr<QTranslator>& translator : translatorsFor(locale)) {
        // The application becomes the owner before release() gives the pointer up, so the
        // translator outlives this loop.
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}
