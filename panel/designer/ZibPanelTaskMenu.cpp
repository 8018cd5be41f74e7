/*
 * Gives a ZibPanel's task menu one "General..." action, which opens a modal dialog holding the
 * General page for the selected panels. When the panel sits on a form window, the page writes
 * through designerWriter, and each write becomes a form property change via the form's cursor.
 * Each apply is wrapped in beginCommand/endCommand, so all its writes are one undo step. The
 * factory builds one menu per panel, and only for the task menu interface id.
 */
#include "ZibPanelTaskMenu.h"

#include <ZibPanel6/General.h>
#include <ZibPanel6/ZibPanel.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

namespace zibpanel {

namespace {

// The page's writes go to Designer as property changes of the form, so Designer records the
// old values, marks the form modified and saves them; a value the panel already holds is no
// change.
General::PropertyWriter designerWriter(QDesignerFormWindowInterface* form)
{
    return [form](ZibPanel& panel, const char* name, const QVariant& value) {
        const QVariant current = panel.property(name);
        QVariant wanted = value;
        // The value is converted to the stored property's type before comparing, so a value of
        // another type that holds the same value counts as no change.
        wanted.convert(current.metaType());
        if (wanted == current)
            return;
        form->cursor()->setWidgetProperty(&panel, QString::fromLatin1(name), wanted);
    };
}

} // namespace

// The action is a child of the menu object, so it lives exactly as long as the menu.
ZibPanelTaskMenu::ZibPanelTaskMenu(ZibPanel* panel, QObject* parent)
    : QObject(parent), panel_(panel), editAction_(new QAction(QStringLiteral("General..."), this))
{
    connect(editAction_, &QAction::triggered, this, &ZibPanelTaskMenu::editGeneral);
}

// The same action serves as the preferred edit action and as the only task action.
QAction* ZibPanelTaskMenu::preferredEditAction() const
{
    return editAction_;
}

QList<QAction*> ZibPanelTaskMenu::taskActions() const
{
    return {editAction_};
}

// The selected panels in selection order, or this panel alone when it is not among them.
QList<ZibPanel*> ZibPanelTaskMenu::selectedPanels() const
{
    QList<ZibPanel*> panels;
    // Null when the panel is not on a form window; then only this panel is edited.
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(panel_);
    if (form)
        for (int i = 0; i < form->cursor()->selectedWidgetCount(); ++i)
            if (auto* panel = qobject_cast<ZibPanel*>(form->cursor()->selectedWidget(i)))
                panels << panel;
    // Example: two other panels are selected and the menu was opened on a third, so only the third
    // is edited.
    if (!panels.contains(panel_))
        panels = {panel_};
    return panels;
}

void ZibPanelTaskMenu::editGeneral()
{
    // A stack dialog run by exec, so the page, the buttons and the lambdas capturing &dialog stay
    // valid until it closes.
    QDialog dialog(panel_->window());
    dialog.setWindowTitle(QStringLiteral("General"));
    auto* page = new General(&dialog);
    page->setSelectedPanels(selectedPanels());
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(panel_);
    if (form)
        page->setPropertyWriter(designerWriter(form));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, &dialog);
    QPushButton* applyButton = buttons->button(QDialogButtonBox::Apply);
    // Apply starts disabled; the page's changedMarked signal enables it.
    applyButton->setEnabled(false);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);

    // One apply, one step of Designer's undo history.
    const auto apply = [page, applyButton, form] {
        // Disabled before the check, so pressing Apply with nothing changed still greys it out.
        applyButton->setEnabled(false);
        if (!page->isChanged())
            return;
        if (form)
            form->beginCommand(QStringLiteral("General"));
        page->apply();
        if (form)
            form->endCommand();
    };
    connect(page, &General::changedMarked, applyButton, [applyButton] { applyButton->setEnabled(true); });
    connect(applyButton, &QPushButton::clicked, &dialog, apply);
    // OK applies, then closes. Cancel only closes, and earlier applies stay in the undo history.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, apply] {
        apply();
        dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

QObject* ZibPanelTaskMenuFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const
{
    // Other interface ids and objects that are not ZibPanels get nullptr, so the manager asks
    // other factories.
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    auto* panel = qobject_cast<ZibPanel*>(object);
    return panel ? new ZibPanelTaskMenu(panel, parent) : nullptr;
}

} // namespace zibpanel
