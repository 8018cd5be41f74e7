#pragma once

#include <QObject>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

class QAction;

namespace zibpanel {

class ZibPanel;

// The "General" entry of a panel's task menu: the property page for the selected panels, in
// a dialog whose changes go through Designer, so they can be undone and are saved.
class ZibPanelTaskMenu final : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    ZibPanelTaskMenu(ZibPanel* panel, QObject* parent);

    QAction* preferredEditAction() const override;
    QList<QAction*> taskActions() const override;

private:
    QList<ZibPanel*> selectedPanels() const;
    void editGeneral();

    ZibPanel* panel_;
    QAction* editAction_;
};

// Gives every ZibPanel on a form its task menu.
class ZibPanelTaskMenuFactory final : public QExtensionFactory {
    Q_OBJECT

public:
    explicit ZibPanelTaskMenuFactory(QExtensionManager* parent = nullptr) : QExtensionFactory(parent) {}

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

} // namespace zibpanel
