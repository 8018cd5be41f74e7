/*
 * Asks whether to start another copy while one already runs. It returns true only when Yes is
 * chosen.
 */
#include "windows/SecondCopyQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace orbivane {

bool ConfirmSecondCopy(QWidget* parent)
{
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Orbivane"),
                         QCoreApplication::translate("SecondCopyQuestion",
                                                     "Orbivane est déjà en cours d'exécution.\nSouhaitez-vous "
                                                     "exécuter une nouvelle instance ?"),
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName(QStringLiteral("SecondCopyQuestion"));
    // With No as the default, pressing Return declines. Any result other than Yes, including
    // closing the box, counts as no.
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

} // namespace orbivane
