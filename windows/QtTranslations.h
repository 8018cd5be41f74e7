#pragma once

class QCoreApplication;
class QLocale;

namespace orbivane {

// Loads Qt's own translations for the locale, so that standard buttons read "Oui" and "Non" on
// a French system; returns false when Qt ships none for it.
bool LoadQtTranslations(QCoreApplication& application, const QLocale& locale);

} // namespace orbivane
