/*
 * Installs Qt's own base translations for a locale on the application.
 */
#include "windows/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orbivane {

bool LoadQtTranslations(QCoreApplication& application, const QLocale& locale)
{
    // The application is the translator's parent, so it lives while installed; a failed load
    // deletes it here.
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace orbivane
