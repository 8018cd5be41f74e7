/*
 * Chooses the language of the game's texts from the user's UI languages and installs the matching
 * translators. GameLanguage tries each preference as its full name, then its base language, and
 * stops at French or at the first name with a compiled-in .qm resource. LoadGameTranslations then
 * installs Qt's own qtbase translation and, unless the choice is French, the panel library's
 * translation and the game's. The application parents every translator, so each one lives as long
 * as it.
 */
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace orbivane {

namespace {

const QString French = QStringLiteral("fr");

QString qmPath(const QString& language)
{
    return QStringLiteral(":/i18n/orbivane_%1.qm").arg(language);
}

// "en-GB" and "en_GB" as Qt's file names spell them, then the language alone.
QStringList candidates(const QString& uiLanguage)
{
    QString name = uiLanguage;
    // For example, "en-GB" becomes "en_GB" with base language "en", giving {"en_GB", "en"}, while
    // "fr" alone gives only {"fr"}.
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    return name == language ? QStringList{name} : QStringList{name, language};
}

bool install(QCoreApplication& application, const QString& file)
{
    auto* translator = new QTranslator(&application);
    // A translator that fails to load is deleted at once rather than left with the application as
    // its parent.
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void installQt(QCoreApplication& application, const QLocale& locale)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString GameLanguage(const QStringList& uiLanguages)
{
    for (const QString& uiLanguage : uiLanguages) {
        for (const QString& name : candidates(uiLanguage)) {
            // French is matched case-insensitively on the base language, so "fr_CA" returns French
            // before any file is looked for.
            if (name.section(QLatin1Char('_'), 0, 0).compare(French, Qt::CaseInsensitive) == 0)
                return French;
            if (QFile::exists(qmPath(name)))
                return name;
        }
    }
    return French;
}

bool LoadGameTranslations(QCoreApplication& application, const QLocale& locale)
{
    const QString language = GameLanguage(locale.uiLanguages());
    if (language == French) {
        installQt(application, locale);
        // Returns false because French is the texts' own language, so nothing of the game's is
        // translated.
        return false;
    }
    installQt(application, QLocale(language));
    // The result of loading the panel library's translation is ignored, so only the game's own
    // file decides the return value.
    install(application, QStringLiteral(":/zibpanel6/i18n/zibpanel6_%1.qm").arg(language)); // the panels' own texts
    return install(application, qmPath(language));
}

} // namespace orbivane
