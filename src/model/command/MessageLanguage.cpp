/*
 * Looks message texts up in one catalogue for the whole process, whose mutex guards both the
 * choice of language and the lookup. The first lookup chooses by the system's locale unless use()
 * came before it; a later use() replaces that choice.
 */
#include "MessageLanguage.h"

#include <QTranslator>
#include <memory>
#include <mutex>

namespace {

// Messages are made on the window's worker threads too.
struct Catalogue {
    std::mutex mutex;
    bool chosen = false;
    std::unique_ptr<QTranslator> korean;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

void choose(Catalogue& c, const QLocale& locale) {
    c.korean.reset();
    c.chosen = true;
    if (locale.language() != QLocale::Korean)
        return;
    auto translator = std::make_unique<QTranslator>();
    // A failed load leaves `korean` null while `chosen` stays set, so messages fall back to
    // English without another try.
    if (translator->load(QStringLiteral(":/i18n/jaemu_ko.qm")))
        c.korean = std::move(translator);
}

} // namespace

QString translated(const char* context, const char* source) {
    Catalogue& c = catalogue();
    const std::lock_guard lock(c.mutex);
    if (!c.chosen)
        choose(c, QLocale::system());
    if (c.korean) {
        const QString text = c.korean->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

void MessageLanguage::use(const QLocale& locale) {
    Catalogue& c = catalogue();
    const std::lock_guard lock(c.mutex);
    choose(c, locale);
}
