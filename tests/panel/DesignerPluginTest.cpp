#include "panel/ZibPanel.h"

#include <gtest/gtest.h>

#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

namespace zibpanel {
namespace {

// The built plugin, as Qt Designer loads it from its plugin folder.
class DesignerPlugin : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
        widgets = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
        ASSERT_NE(widgets, nullptr);
    }

    QPluginLoader loader{QStringLiteral(ZIBPANEL6_DESIGNER_PLUGIN)};
    QDesignerCustomWidgetInterface* widgets = nullptr;
};

TEST_F(DesignerPlugin, OffersThePanelAsAContainerWithItsHeader)
{
    EXPECT_EQ(widgets->name(), QStringLiteral("zibpanel::ZibPanel"));
    EXPECT_EQ(widgets->includeFile(), QStringLiteral("ZibPanel6/ZibPanel.h"));
    EXPECT_TRUE(widgets->isContainer());
}

TEST_F(DesignerPlugin, DomXmlParsesAndNamesThePanelClass)
{
    QXmlStreamReader xml(widgets->domXml());
    QString widgetClass;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget") && widgetClass.isEmpty())
            widgetClass = xml.attributes().value(QLatin1String("class")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(widgetClass, widgets->name());
}

TEST_F(DesignerPlugin, CreatesAZibPanel)
{
    QWidget form;
    QWidget* created = widgets->createWidget(&form);
    auto* panel = qobject_cast<ZibPanel*>(created);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), &form);
    EXPECT_EQ(panel->size(), QSize(98, 39));
}

} // namespace
} // namespace zibpanel
