#include "ZibPanelPropertySheetFactory.h"

#include "ZibPanelPropertySheet.h"

#include <ZibPanel6/ZibPanel.h>

#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace zibpanel {

QObject* ZibPanelPropertySheetFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const
{
    auto* panel = qobject_cast<ZibPanel*>(object);
    if (!panel || iid != Q_TYPEID(QDesignerPropertySheetExtension) || askingDesigner_)
        return nullptr;
    // This factory is asked first; while it asks, the manager goes on to Designer's own.
    askingDesigner_ = true;
    QObject* designerSheet = extensionManager()->extension(object, iid);
    askingDesigner_ = false;
    if (!qobject_cast<QDesignerPropertySheetExtension*>(designerSheet))
        return nullptr;
    return new ZibPanelPropertySheet(panel, designerSheet, parent);
}

} // namespace zibpanel
