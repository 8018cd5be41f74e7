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

#include <array>

namespace zibpanel {

namespace {

// What the page may change, handed back to Designer after each apply.
constexpr std::array<const char*, 10> PageProperties{"UseMaskColor", "GradientBackColor", "Enabled",   "BorderStyle",
                                                     "CaptionAlign", "CaptionSens",       "GradientSens", "URLPicture",
                                                     "ToolTipText",  "Caption"};

} // namespace

ZibPanelTaskMenu::ZibPanelTaskMenu(ZibPanel* panel, QObject* parent)
    : QObject(parent), panel_(panel), editAction_(new QAction(QStringLiteral("General..."), this))
{
    connect(editAction_, &QAction::triggered, this, &ZibPanelTaskMenu::editGeneral);
}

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
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(panel_);
    if (form)
        for (int i = 0; i < form->cursor()->selectedWidgetCount(); ++i)
            if (auto* panel = qobject_cast<ZibPanel*>(form->cursor()->selectedWidget(i)))
                panels << panel;
    if (!panels.contains(panel_))
        panels = {panel_};
    return panels;
}

void ZibPanelTaskMenu::editGeneral()
{
    QDialog dialog(panel_->window());
    dialog.setWindowTitle(QStringLiteral("General"));
    auto* page = new General(&dialog);
    page->setSelectedPanels(selectedPanels());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, &dialog);
    QPushButton* applyButton = buttons->button(QDialogButtonBox::Apply);
    applyButton->setEnabled(false);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);

    const auto apply = [page, applyButton] {
        const bool changed = page->isChanged();
        page->apply();
        applyButton->setEnabled(false);
        QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(page->selectedPanels().value(0));
        if (!changed || !form)
            return;
        for (ZibPanel* panel : page->selectedPanels())
            for (const char* name : PageProperties)
                form->cursor()->setWidgetProperty(panel, QString::fromLatin1(name), panel->property(name));
    };
    connect(page, &General::changedMarked, applyButton, [applyButton] { applyButton->setEnabled(true); });
    connect(applyButton, &QPushButton::clicked, &dialog, apply);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, apply] {
        apply();
        dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

QObject* ZibPanelTaskMenuFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const
{
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    auto* panel = qobject_cast<ZibPanel*>(object);
    return panel ? new ZibPanelTaskMenu(panel, parent) : nullptr;
}

} // namespace zibpanel
