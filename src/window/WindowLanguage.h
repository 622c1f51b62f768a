// The window's language. Under a Korean locale: Qt's own Korean for its
// dialogs (file and print dialogs, the print preview, message box buttons,
// the overwrite question) and the window's Korean for its own messages,
// which are written in English and compiled from translations/jaemu_ko.ts
// at build time. Under any other locale the window's own messages stay
// English; the fixed Korean texts of the statement window are Korean always.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace WindowLanguage {

// The translators for `locale`: Qt's and ours for Korean, none otherwise.
// Throws nothing; a Qt translation that is not installed is left out.
std::vector<std::unique_ptr<QTranslator>> translatorsFor(const QLocale& locale);
// Installs those of the system's locale on the application, which keeps them.
void install(const QLocale& locale = QLocale::system());

} // namespace WindowLanguage
