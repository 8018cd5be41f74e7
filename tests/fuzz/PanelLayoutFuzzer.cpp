// A saved panel layout as a host loads it: the JSON property bag, the panel reading its
// properties and decoding its pictures, then painting; what it saves must load back the same.
#include "panel/ZibPanel.h"
#include "panel/ZibPropertyBag.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using orbivane::fuzz::Require;
using zibpanel::VariantMapPropertyBag;
using zibpanel::ZibPanel;

bool isWebAddress(const QString& text)
{
    const QString scheme = QUrl(text, QUrl::StrictMode).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The layout with its web picture address hidden, so that a run never reaches the network.
class OfflineBag final : public zibpanel::ZibPropertyBag {
public:
    explicit OfflineBag(const ZibPropertyBag& layout) : layout_(layout) {}

    std::optional<QVariant> readProperty(const QString& name) const override
    {
        std::optional<QVariant> value = layout_.readProperty(name);
        if (value && name.compare(QLatin1String("URLPicture"), Qt::CaseInsensitive) == 0 && isWebAddress(value->toString()))
            return std::nullopt;
        return value;
    }

    void writeProperty(const QString&, const QVariant&, const QVariant&) override
    {
        Require(false, "loading a layout writes nothing to it");
    }

private:
    const ZibPropertyBag& layout_;
};

// Smaller pictures than a host's default, so that a picture bomb costs the run little; the
// bounds are checked the same way.
zibpanel::PanelLimits fuzzLimits()
{
    zibpanel::PanelLimits limits;
    limits.maxPictureSide = 1024;
    return limits;
}

void waitForPictures(const ZibPanel& panel)
{
    const QDeadlineTimer deadline(10000);
    while (panel.pictureLoading() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    Require(!panel.pictureLoading(), "a layout's pictures are decoded within ten seconds");
}

void checkBounds(const ZibPanel& panel, const zibpanel::PanelLimits& limits)
{
    Require(panel.caption().size() <= limits.maxTextLength, "a layout's caption is cut to the text bound");
    Require(panel.toolTipText().size() <= limits.maxTextLength, "a layout's tooltip text is cut to the text bound");
    const QSize picture = panel.picture().size();
    Require(picture.width() <= limits.maxPictureSide && picture.height() <= limits.maxPictureSide,
            "a layout's picture is within the picture bound");
    const QSize icon = panel.mouseIcon().size();
    Require(icon.width() <= limits.maxCursorSide && icon.height() <= limits.maxCursorSide,
            "a layout's mouse icon is within the cursor bound");
}

// Loads a layout into a new panel, paints it, and returns what the panel then saves.
VariantMapPropertyBag loadAndSave(const zibpanel::ZibPropertyBag& layout)
{
    const zibpanel::PanelLimits limits = fuzzLimits();
    ZibPanel panel;
    panel.setInputLimits(limits);
    panel.readProperties(OfflineBag(layout));
    waitForPictures(panel);
    checkBounds(panel, limits);
    panel.resize(96, 64);
    panel.grab();
    VariantMapPropertyBag saved;
    panel.writeProperties(saved);
    return saved;
}

// Pictures are left out: a premultiplied picture saved as PNG need not come back bit for bit.
QVariantMap withoutPictures(QVariantMap values)
{
    values.remove(QStringLiteral("Picture"));
    values.remove(QStringLiteral("MouseIcon"));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orbivane::fuzz::StartGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto layout = VariantMapPropertyBag::fromJson(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!layout)
        return 0;
    const VariantMapPropertyBag saved = loadAndSave(*layout);
    const auto reread = VariantMapPropertyBag::fromJson(saved.toJson());
    Require(reread.has_value(), "a saved layout reads back as JSON");
    const VariantMapPropertyBag savedAgain = loadAndSave(*reread);
    Require(withoutPictures(saved.values()) == withoutPictures(savedAgain.values()),
            "a saved layout loads back to the same properties");
    // The loaders' finished workers are deleted by the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
