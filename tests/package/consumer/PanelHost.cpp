// A host window that creates a panel by its type name and sets a colour by member id, as a
// program's saved layout and its run-time code do; and a form written by hand, built by uic,
// whose panel Qt's own properties disable and give a tooltip.
#include "ui_PanelForm.h"

#include <ZibPanel6/ZibPanel.h>
#include <ZibPanel6/ZibPanelFactory.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <cstdio>

namespace {

bool fail(const char* why)
{
    std::fputs(why, stderr);
    std::fputs("\n", stderr);
    return false;
}

// Red ink, as the caption's stems show it whatever the font's smoothing.
int redPixels(const QImage& surface)
{
    int count = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const QColor c = surface.pixelColor(x, y);
            count += c.red() >= 200 && c.green() <= 60 && c.blue() <= 60;
        }
    return count;
}

// The form sets enabled false, a toolTip, the caption "MMM" in red on a blue background.
bool formPanelLooksAsWritten()
{
    QWidget window;
    Ui::PanelForm form;
    form.setupUi(&window);
    window.show();
    QApplication::processEvents();
    zibpanel::ZibPanel& panel = *form.formPanel;
    if (panel.panelEnabled())
        return fail("the form's enabled=false leaves the panel's Enabled true");
    if (panel.hdc().pixelColor(110, 35) != QColor(0, 128, 255))
        return fail("the form's BackColor is not the panel's background");
    if (redPixels(panel.hdc()) != 0)
        return fail("the disabled panel's caption is not greyed");
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), panel.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&panel, &help);
    if (QToolTip::text() != QLatin1String("Depuis le formulaire"))
        return fail("the form's toolTip does not show");
    panel.setEnabled(true);
    if (redPixels(panel.hdc()) == 0)
        return fail("the enabled panel's caption is not in the form's ForeColor");
    return true;
}

} // namespace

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
    if (!formPanelLooksAsWritten())
        return 1;
    std::puts("panel ZibPanel1 created and coloured; the form's panel disabled, coloured and tipped");
    return 0;
}
