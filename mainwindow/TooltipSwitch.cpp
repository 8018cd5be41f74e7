#include "mainwindow/TooltipSwitch.h"

#include "mainwindow/General.h"
#include "mainwindow/ZibBttn.h"

namespace orbivane {

void FollowTooltipSwitch(ZibBttn& button, const QString& text, const General& general)
{
    button.setAccessibleName(text); // named for screen readers whether tooltips show or not
    QObject::connect(&button, &ZibBttn::MouseMove, &button,
                     [&button, text, &general] { button.setToolTip(general.TooltipsOn ? text : QString()); });
}

} // namespace orbivane
