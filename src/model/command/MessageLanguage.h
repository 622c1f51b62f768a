// The language of the programs' own messages, in the command core and on
// the command line as in the window: English source texts, Korean under a
// Korean locale from the translation compiled into the programs
// (":/i18n/jaemu_ko.qm"). It works before any application object exists,
// since the command line is read, and refused, before the program knows
// which application object its command needs.
#pragma once

#include <QLocale>
#include <QString>

// `source` (UTF-8) in the message language, untranslated where the
// translation has no text for it. The translation tools find the calls by
// this name, so `context` and `source` are string literals at every call.
QString translated(const char* context, const char* source);

namespace MessageLanguage {

// The language from now on: Korean for a Korean `locale`, else English.
// Until it is called, the system's locale decides at the first message.
void use(const QLocale& locale);

} // namespace MessageLanguage
