// Every public header of the library, built by a plain compiler command with pkg-config's
// flags, as a C++17 host builds it.
#include <ZibPanel6/General.h>
#include <ZibPanel6/InputCodes.h>
#include <ZibPanel6/PanelLimits.h>
#include <ZibPanel6/ZibColors.h>
#include <ZibPanel6/ZibPanel.h>
#include <ZibPanel6/ZibPanel6Export.h>
#include <ZibPanel6/ZibPanelEnums.h>
#include <ZibPanel6/ZibPanelFactory.h>
#include <ZibPanel6/ZibPanelHost.h>
#include <ZibPanel6/ZibPropertyBag.h>

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zibpanel::ZibPanel panel;
    zibpanel::PanelLimits limits;
    limits.maxPictureSide = 64;
    panel.setInputLimits(limits);
    if (panel.inputLimits().maxPictureSide != 64 || panel.mousePointer() != zibpanel::PointerDefault) {
        std::fputs("the panel does not read back what a C++17 host set\n", stderr);
        return 1;
    }
    std::puts("C++17 host built with pkg-config");
    return 0;
}
