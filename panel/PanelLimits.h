#pragma once

#include <QtGlobal>

namespace zibpanel {

// Bounds on everything a panel accepts from outside (addresses, files, layouts, hosts), so
// that no input can hold the user-interface thread or exhaust memory. Tests inject small
// values to check in milliseconds what takes seconds with the real ones.
struct PanelLimits {
    // The whole transfer of a picture address, not only a silence within it.
    int transferTimeoutMs = 15000;
    qint64 maxPictureBytes = 5 * 1024 * 1024;
    int maxRedirects = 5;
    // Every picture, from any source, at most this wide and this high once decoded.
    int maxPictureSide = 4096;
    // A pointer icon larger than this is scaled down (from a host) or refused (from a layout).
    int maxCursorSide = 256;
    // Captions and tooltip texts are cut to this many UTF-16 units.
    qsizetype maxTextLength = 65536;
};

// One bound of PanelLimits, as the library takes it: the panel is handed the bounds one by one,
// so that the struct's layout stays the host's business and a new bound breaks no host.
enum class InputLimit {
    TransferTimeoutMs,
    MaxPictureBytes,
    MaxRedirects,
    MaxPictureSide,
    MaxCursorSide,
    MaxTextLength,
};

} // namespace zibpanel
