#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace orbivane {

// The language the game's texts are shown in, from the user's UI languages in order of
// preference: the first that is French (the texts' own language) or has a translation. None
// matching keeps French.
QString GameLanguage(const QStringList& uiLanguages);

// Installs the game's translation for that language and Qt's own for the same language; with
// French, Qt's own for the locale, as before there were translations. True when the game's
// texts are translated.
bool LoadGameTranslations(QCoreApplication& application, const QLocale& locale = QLocale());

} // namespace orbivane
