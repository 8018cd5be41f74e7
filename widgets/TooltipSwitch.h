#pragma once

#include <QString>

namespace orbivane {

struct General;
class ZibBttn;

// Gives the button its tooltip text at every mouse move over it while the tooltip switch is
// on, and an empty one while it is off, so a switch reaches every window at once. The text
// is the button's accessible name at all times.
void FollowTooltipSwitch(ZibBttn& button, const QString& text, const General& general);

} // namespace orbivane
