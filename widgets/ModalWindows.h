#pragma once

class QWidget;

namespace orbivane {

// Whether a modal window other than the widget's own (or one its window owns) holds the
// program. Assistive tools press and set controls directly, past the modality that stops
// the mouse and the keys, so the controls ask.
bool BlockedByModalWindow(const QWidget& widget);

} // namespace orbivane
