#pragma once

class QAbstractScrollArea;

namespace orbivane {

// Names the scroll bars of a text or a list for screen readers, which otherwise meet two
// unnamed bars beside it.
void NameScrollBars(QAbstractScrollArea& area);

} // namespace orbivane
