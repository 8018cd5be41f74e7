#pragma once

#include <QtDesigner/QExtensionFactory>

namespace zibpanel {

// Gives every ZibPanel on a form the property sheet that shows its colours as colours, made
// around the sheet Designer would give it.
class ZibPanelPropertySheetFactory final : public QExtensionFactory {
    Q_OBJECT

public:
    explicit ZibPanelPropertySheetFactory(QExtensionManager* parent = nullptr) : QExtensionFactory(parent) {}

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;

private:
    mutable bool askingDesigner_ = false;
};

} // namespace zibpanel
