#include "ui/texts/language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string_view>

#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

QString current = QStringLiteral("ar");
// The translators in use: the program's and Qt's. Owned here, so that a later
// choice takes them out again.
std::unique_ptr<QTranslator> programTexts;
std::unique_ptr<QTranslator> qtTexts;

void remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Loads a catalogue and installs it; without it the texts stay as written, and the program still works.
void install(std::unique_ptr<QTranslator>& translator, const QString& name, const QString& folder) {
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(name, folder) || !QCoreApplication::installTranslator(loaded.get())) return;
    translator = std::move(loaded);
}

}  // namespace

void useLanguage(const QString& code) {
    current = QStringLiteral("ar");
    for (std::string_view language : languages)
        if (code == toQString(language)) current = code;
    remove(programTexts);
    remove(qtTexts);
    // Arabic is the language of the sources: it has no catalogue of its own.
    if (current != QLatin1String("ar"))
        install(programTexts, QStringLiteral("korvesta_") + current, QStringLiteral(":/i18n"));
    install(qtTexts, QStringLiteral("qtbase_") + current, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QGuiApplication::setLayoutDirection(current == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

QString languageInUse() { return current; }

bool speaksArabic() { return current == QLatin1String("ar"); }

QString nameInSentence(const QString& name) { return speaksArabic() ? name : asWritten(name); }

}  // namespace korvesta
