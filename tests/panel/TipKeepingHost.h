#pragma once

#include "panel/ZibPanel.h"
#include "panel/ZibPanelHost.h"

#include <QString>

#include <optional>

namespace zibpanel {

// A host that keeps its panels' tooltips itself while keepsToolTips is true, as a form
// designer does, and none otherwise.
class TipKeepingHost : public ZibPanelHost {
public:
    std::optional<QString> toolTipFor(const ZibPanel&) const override
    {
        return keepsToolTips ? std::optional<QString>(hostTip) : std::nullopt;
    }
    bool setToolTipFor(ZibPanel&, const QString& text) override
    {
        if (keepsToolTips)
            hostTip = text;
        return keepsToolTips;
    }

    bool keepsToolTips = false;
    QString hostTip;
};

} // namespace zibpanel
