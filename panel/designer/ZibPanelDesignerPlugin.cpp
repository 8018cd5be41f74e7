#include "ZibPanelDesignerPlugin.h"

#include "ZibPanelPropertySheetFactory.h"
#include "ZibPanelTaskMenu.h"

#include <ZibPanel6/ZibPanel.h>

#include <QIcon>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace zibpanel {

ZibPanelDesignerPlugin::ZibPanelDesignerPlugin(QObject* parent) : QObject(parent) {}

QString ZibPanelDesignerPlugin::name() const
{
    return QStringLiteral("zibpanel::ZibPanel");
}

QString ZibPanelDesignerPlugin::group() const
{
    return QStringLiteral("Containers");
}

QString ZibPanelDesignerPlugin::toolTip() const
{
    return QStringLiteral("ZibPanel");
}

QString ZibPanelDesignerPlugin::whatsThis() const
{
    return QStringLiteral("Un panneau à fond dégradé, image en mosaïque, légende et bordure, qui contient d'autres contrôles.");
}

QString ZibPanelDesignerPlugin::includeFile() const
{
    return QStringLiteral("ZibPanel6/ZibPanel.h");
}

QIcon ZibPanelDesignerPlugin::icon() const
{
    return {};
}

bool ZibPanelDesignerPlugin::isContainer() const
{
    return true;
}

QWidget* ZibPanelDesignerPlugin::createWidget(QWidget* parent)
{
    return new ZibPanel(parent);
}

bool ZibPanelDesignerPlugin::isInitialized() const
{
    return initialized_;
}

void ZibPanelDesignerPlugin::initialize(QDesignerFormEditorInterface* core)
{
    if (initialized_)
        return;
    QExtensionManager* manager = core->extensionManager();
    manager->registerExtensions(new ZibPanelTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
    manager->registerExtensions(new ZibPanelPropertySheetFactory(manager), Q_TYPEID(QDesignerPropertySheetExtension));
    initialized_ = true;
}

// A new panel is 1470 x 585 twips.
QString ZibPanelDesignerPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="zibpanel::ZibPanel" name="zibPanel">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>98</width><height>39</height></rect>
  </property>
 </widget>
</ui>
)");
}

} // namespace zibpanel
