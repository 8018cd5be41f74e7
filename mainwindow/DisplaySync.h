#pragma once

namespace orbivane {

// Waits until the display server has carried out every drawing request sent so far, so that
// what was just painted is on the screen before the program blocks. On X11 this is one round
// trip; elsewhere the platform shows what is painted without being asked.
void SyncWithDisplay();

} // namespace orbivane
