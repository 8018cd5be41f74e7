#include "widgets/TooltipSwitch.h"

#include "widgets/General.h"
#include "widgets/ZibBttn.h"

namespace orbivane {

void FollowTooltipSwitch(ZibBttn& button, const QString& text, const General& general)
{
    button.setAccessibleName(text); // named for screen readers whether tooltips show or not
    QObject::connect(&button, &ZibBttn::MouseMove, &button,
                     [&button, text, &general] { button.setToolTip(general.TooltipsOn ? text : QString()); });
}

} // namespace orbivane
