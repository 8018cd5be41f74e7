// A host window that creates a panel by its type name and sets a colour by member id, as a
// program's saved layout and its run-time code do.
#include <ZibPanel6/ZibPanel.h>
#include <ZibPanel6/ZibPanelFactory.h>

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QWidget* control = zibpanel::CreateControl(QStringLiteral("ZibPanelControl6.ZibPanel"), &window, QStringLiteral("ZibPanel1"));
    auto* panel = qobject_cast<zibpanel::ZibPanel*>(control);
    if (!panel) {
        std::fputs("no ZibPanel for the type name ZibPanelControl6.ZibPanel\n", stderr);
        return 1;
    }
    const quint32 colour = 0x00336699;
    if (!panel->setPropertyById(zibpanel::ZibPanel::IdGradientColorStart, QVariant::fromValue(colour))) {
        std::fputs("GradientColorStart not set by its member id\n", stderr);
        return 1;
    }
    if (panel->propertyById(zibpanel::ZibPanel::IdGradientColorStart).toUInt() != colour || panel->gradientColorStart() != colour) {
        std::fputs("GradientColorStart reads back another value\n", stderr);
        return 1;
    }
    if (panel->caption() != QLatin1String("ZibPanel1")) {
        std::fputs("a new panel is not captioned with its instance name\n", stderr);
        return 1;
    }
    window.show();
    QApplication::processEvents();
    std::puts("panel ZibPanel1 created and coloured");
    return 0;
}
