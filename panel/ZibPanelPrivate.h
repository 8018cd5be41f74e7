#pragma once

#include "MaskedTileCache.h"
#include "PanelLimits.h"
#include "ZibPanel.h"
#include "ZibPanelMembers.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QEvent;
class QKeyEvent;
class QMouseEvent;

namespace zibpanel {

class PictureLoader;
class ZibPanelHost;

// What a ZibPanel holds and the steps its members share, kept out of the public class so that
// version 1 of the library can grow without changing the size or layout hosts compiled with.
class ZibPanelPrivate {
public:
    ZibPanelPrivate(ZibPanel* panel, ZibPanelHost* host);

    QFont ambientFont() const;
    void loadMember(const ZibPanelMember& member, const QVariant& value);
    QVariant savedValue(const ZibPanelMember& member) const;

    // Stores nothing itself: repaints, notifies the children and tells the host.
    void changed(const char* name);
    void tellHost(const char* name);
    void showCaption(const QString& caption);
    void storeCaption(const QString& caption);
    void followQtEnabled();
    TileRecipe tileRecipe() const;
    void paintSurface();
    void takeLoadedPicture(const QImage& picture, const QImage& tile, const TileRecipe& recipe);
    void refusePicture(const QString& reason);
    bool pictureFits(const QImage& picture);
    void loadLayoutPicture(const QVariant& stored);
    void loadLayoutMouseIcon(const QVariant& stored);
    QString limitedText(const QString& text) const;
    void handleKey(QKeyEvent* event);
    void raiseMouse(QMouseEvent* event, void (ZibPanel::*signal)(short*, short*, float*, float*), short button);

    // A property's value in a new instance, as the member table gives it.
    template <typename T>
    static T initial(ZibPanel::MemberId id)
    {
        return static_cast<T>(defaultNumber(id));
    }
    static long long defaultNumber(ZibPanel::MemberId id);

    ZibPanel* const q;
    ZibPanelHost* host_;
    PanelLimits limits_;
    QImage surface_;
    std::unique_ptr<MaskedTileCache> tiles_;
    QString caption_;
    CaptionAlignConstants captionAlign_ = initial<CaptionAlignConstants>(ZibPanel::IdCaptionAlign);
    std::uint32_t backColor_ = initial<std::uint32_t>(ZibPanel::IdBackColor);
    std::uint32_t foreColor_ = initial<std::uint32_t>(ZibPanel::IdForeColor);
    bool enabled_ = initial<bool>(ZibPanel::IdEnabled); // the panel's own Enabled as last painted
    frameBorderStyleConstants borderStyle_ = initial<frameBorderStyleConstants>(ZibPanel::IdBorderStyle);
    QImage picture_;
    bool gradientBackColor_ = initial<bool>(ZibPanel::IdGradientBackColor);
    std::uint32_t gradientStart_ = initial<std::uint32_t>(ZibPanel::IdGradientColorStart);
    std::uint32_t gradientEnd_ = initial<std::uint32_t>(ZibPanel::IdGradientColorEnd);
    GradateSensConstant gradientSens_ = initial<GradateSensConstant>(ZibPanel::IdGradientSens);
    QString ownToolTip_;
    bool useOwnTipText_ = false;
    QString urlPicture_;
    QPixmap mouseIcon_;
    short mousePointer_ = initial<short>(ZibPanel::IdMousePointer);
    CaptionSensConstants captionSens_ = initial<CaptionSensConstants>(ZibPanel::IdCaptionSens);
    std::uint32_t maskColor_ = initial<std::uint32_t>(ZibPanel::IdMaskColor);
    bool useMaskColor_ = initial<bool>(ZibPanel::IdUseMaskColor);
    short oleDropMode_ = initial<short>(ZibPanel::IdOLEDropMode);
    std::optional<QChar> accessKey_;

    bool popupMenu_ = false;
    bool captionSet_ = false; // until then the caption follows the object name
    bool storingOnly_ = false; // a layout's value is being kept without a repaint or a word to the host
    bool settingUrlFromPicture_ = false;
    bool pictureFromDownload_ = false;
    PictureLoader* download_;      // the URLPicture address
    PictureLoader* layoutPicture_; // a picture read from a saved layout
    QString pictureError_;
    const QEvent* previewedKey_ = nullptr; // a child's key already raised, should it bubble up
};

} // namespace zibpanel
