/*
 * Implements the panel widget, whose state lives in ZibPanelPrivate. Each property setter stores
 * its value and calls changed(), which repaints the off-screen surface, schedules a repaint,
 * notifies child widgets and tells the host. Pictures arrive from two loaders, one for URLPicture
 * downloads and one for pictures saved in layouts; both decode off-thread and deliver through
 * takeLoadedPicture into setPicture. Saved layouts are read and written row by row from the member
 * table, in load or save order. Mouse, key and drag events are re-raised as host-style signals
 * that take pointers, so handlers can change values such as a drop effect.
 */
#include "ZibPanel.h"

#include "ZibPanelPrivate.h"

#include "KeyTranslation.h"
#include "frmAbout.h"
#include "MaskedTileCache.h"
#include "PanelPainting.h"
#include "PanelPersistence.h"
#include "PictureDecoder.h"
#include "PictureLoader.h"
#include "ZibColors.h"
#include "ZibPanelAccessible.h"
#include "ZibPanelHost.h"
#include "ZibPanelMembers.h"
#include "InputCodes.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLoggingCategory>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace zibpanel {

namespace {

// Refused pictures are logged under this category.
Q_LOGGING_CATEGORY(inputLog, "zibpanel.input")

int effectOf(Qt::DropAction action)
{
    // Actions other than copy and move, including ignore and link, count as no effect.
    switch (action) {
    case Qt::CopyAction:
        return ZibPanel::DropEffectCopy;
    case Qt::MoveAction:
        return ZibPanel::DropEffectMove;
    default:
        return ZibPanel::DropEffectNone;
    }
}

Qt::DropActions actionsOf(int effects)
{
    // Effects with neither bit set give an empty action set.
    Qt::DropActions actions;
    if (effects & ZibPanel::DropEffectCopy)
        actions |= Qt::CopyAction;
    if (effects & ZibPanel::DropEffectMove)
        actions |= Qt::MoveAction;
    return actions;
}

Qt::DropAction actionOf(int effect)
{
    // When both bits are set, move wins: Copy | Move gives MoveAction.
    if (effect & ZibPanel::DropEffectMove)
        return Qt::MoveAction;
    if (effect & ZibPanel::DropEffectCopy)
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}

// The host framework's pointer numbers.
Qt::CursorShape cursorShape(short pointer)
{
    static const std::array<Qt::CursorShape, 16> shapes{
        Qt::ArrowCursor,     Qt::ArrowCursor,  Qt::CrossCursor,    Qt::IBeamCursor,   Qt::ArrowCursor,  Qt::SizeAllCursor,
        Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor, Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,   Qt::WhatsThisCursor, Qt::SizeAllCursor};
    // Negative numbers and numbers from 16 upward fall back to the arrow.
    return pointer >= 0 && pointer < static_cast<short>(shapes.size()) ? shapes[static_cast<std::size_t>(pointer)]
                                                                        : Qt::ArrowCursor;
}

// The first row of the member table that matches, or null.
const ZibPanelMember* findMember(auto matches)
{
    // Searches the table linearly; when several rows match, the first is returned.
    const auto members = ZibPanelMembers();
    const auto found = std::ranges::find_if(members, matches);
    return found == members.end() ? nullptr : &*found;
}

// The property a host reads and sets by a member id.
const ZibPanelMember* propertyWithId(int id)
{
    // Only property rows qualify, so a method that shares an id is never returned.
    return findMember([id](const ZibPanelMember& m) { return m.id == id && m.isProperty(); });
}

// The members saved layouts keep, in the order of one of the two steps.
std::vector<const ZibPanelMember*> keptInOrder(int ZibPanelMember::*step)
{
    // Rows whose step is zero or below are not kept; the rest are sorted by step, ascending.
    std::vector<const ZibPanelMember*> kept;
    for (const ZibPanelMember& member : ZibPanelMembers())
        if (member.*step > 0)
            kept.push_back(&member);
    std::ranges::sort(kept, {}, [step](const ZibPanelMember* member) { return member->*step; });
    return kept;
}

// Drag data that asks the panel for a format the drop target wants but the drag did not
// supply.
class PanelMimeData final : public QMimeData {
public:
    explicit PanelMimeData(ZibPanel* panel) : panel_(panel) {}

protected:
    // Runs when a drop target asks for a format: a format the drag lacks is first requested from
    // the host through OLESetData, whose handler can add it to this object.
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (!QMimeData::hasFormat(mimeType) && panel_) {
            // retrieveData is const, but the handler must be able to add data to this object.
            QMimeData* self = const_cast<PanelMimeData*>(this);
            short format = formatNumber(mimeType);
            Q_EMIT panel_->OLESetData(&self, &format);
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    static short formatNumber(const QString& mimeType)
    {
        if (mimeType == QLatin1String("text/plain"))
            return 1;
        if (mimeType.startsWith(QLatin1String("image/")))
            return 2;
        if (mimeType == QLatin1String("text/uri-list"))
            return 15;
        // Any other type gives 0.
        return 0;
    }

    // The guard becomes null if the panel is destroyed while the drag is still alive, and no
    // signal is sent then.
    QPointer<ZibPanel> panel_;
};

} // namespace

ZibPanelHost::~ZibPanelHost() = default;

QFont ZibPanelHost::ambientFont() const
{
    // Without a host override, the ambient font is the application font.
    return QApplication::font();
}

// Both loaders are parented to the panel and are deleted with it.
ZibPanelPrivate::ZibPanelPrivate(ZibPanel* panel, ZibPanelHost* host)
    : q(panel), host_(host), tiles_(std::make_unique<MaskedTileCache>()), download_(new PictureLoader(panel)),
      layoutPicture_(new PictureLoader(panel))
{
}

ZibPanel::ZibPanel(QWidget* parent, ZibPanelHost* host) : QWidget(parent), d(std::make_unique<ZibPanelPrivate>(this, host))
{
    // Installs the panel's accessibility support.
    ZibPanelAccessible::install();
    // The flag stops setPicture from clearing URLPicture for a picture that came from that very
    // address.
    connect(d->download_, &PictureLoader::loaded, this, [this](const QImage& picture, const QImage& tile, const TileRecipe& recipe) {
        d->pictureFromDownload_ = true;
        d->takeLoadedPicture(picture, tile, recipe);
        d->pictureFromDownload_ = false;
    });
    // A layout's picture goes through setPicture as if it had been set directly, and that clears
    // URLPicture.
    connect(d->layoutPicture_, &PictureLoader::loaded, this,
            [this](const QImage& picture, const QImage& tile, const TileRecipe& recipe) { d->takeLoadedPicture(picture, tile, recipe); });
    // Failures from either loader leave the picture unchanged and are recorded for pictureError.
    for (PictureLoader* loader : {d->download_, d->layoutPicture_})
        connect(loader, &PictureLoader::failed, this, [this](const QString& reason) { d->refusePicture(reason); });
    // A panel nobody has captioned shows its name, as a panel a host or Designer has just named.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (!d->captionSet_)
            d->showCaption(name);
    });
    // Tracking lets MouseMove be raised even when no button is held.
    setMouseTracking(true);
    // paintEvent covers the whole widget with the surface, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(d->ambientFont());
    resize(98, 39); // 1470 x 585 twips
}

ZibPanel::~ZibPanel() = default;

namespace {

int clampedToInt(qint64 value)
{
    // Negative values become 0 and values beyond int become INT_MAX: 5000000000 gives 2147483647.
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

qint64 ZibPanel::inputLimit(InputLimit limit) const
{
    const PanelLimits& limits = d->limits_;
    switch (limit) {
    case InputLimit::TransferTimeoutMs:
        return limits.transferTimeoutMs;
    case InputLimit::MaxPictureBytes:
        return limits.maxPictureBytes;
    case InputLimit::MaxRedirects:
        return limits.maxRedirects;
    case InputLimit::MaxPictureSide:
        return limits.maxPictureSide;
    case InputLimit::MaxCursorSide:
        return limits.maxCursorSide;
    case InputLimit::MaxTextLength:
        return limits.maxTextLength;
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

void ZibPanel::setInputLimit(InputLimit limit, qint64 value)
{
    PanelLimits& limits = d->limits_;
    switch (limit) {
    case InputLimit::TransferTimeoutMs:
        limits.transferTimeoutMs = clampedToInt(value);
        break;
    case InputLimit::MaxPictureBytes:
        // Byte and text limits stay 64-bit and are only floored at 0.
        limits.maxPictureBytes = std::max<qint64>(value, 0);
        break;
    case InputLimit::MaxRedirects:
        limits.maxRedirects = clampedToInt(value);
        break;
    case InputLimit::MaxPictureSide:
        limits.maxPictureSide = clampedToInt(value);
        break;
    case InputLimit::MaxCursorSide:
        limits.maxCursorSide = clampedToInt(value);
        break;
    case InputLimit::MaxTextLength:
        limits.maxTextLength = std::max<qint64>(value, 0);
        break;
    }
    // Each loader gets a copy: a worker already decoding keeps the limits it captured, while a
    // transfer in progress reads its loader's new limits as its data comes.
    d->download_->setLimits(limits);
    d->layoutPicture_->setLimits(limits);
}

bool ZibPanel::pictureLoading() const
{
    // True while either loader has a transfer or a decode pending.
    return d->download_->busy() || d->layoutPicture_->busy();
}

void ZibPanelPrivate::refusePicture(const QString& reason)
{
    // The picture in place is kept; only the reason is stored and logged.
    pictureError_ = reason;
    qCWarning(inputLog, "ZibPanel %s: picture not taken: %s", qUtf8Printable(q->objectName()), qUtf8Printable(reason));
}

// The tile made with the picture saves the paint that shows it a pass over every pixel.
void ZibPanelPrivate::takeLoadedPicture(const QImage& picture, const QImage& tile, const TileRecipe& recipe)
{
    // The tile is adopted before setPicture, because setPicture's changed() paints and looks up
    // the tile for this picture and recipe.
    tiles_->adopt(picture, recipe, tile);
    q->setPicture(picture);
}

bool ZibPanelPrivate::pictureFits(const QImage& picture)
{
    const int side = limits_.maxPictureSide;
    // A null picture is 0 x 0 and always fits, so a picture can always be cleared.
    if (picture.width() <= side && picture.height() <= side)
        return true;
    refusePicture(QStringLiteral("picture of %1 x %2 pixels, more than %3").arg(picture.width()).arg(picture.height()).arg(side));
    return false;
}

// Cut between two characters, never inside a surrogate pair.
QString ZibPanelPrivate::limitedText(const QString& text) const
{
    // Example: with a limit of 5, where the fifth character is the high half of a surrogate pair,
    // the length drops to 4.
    qsizetype length = std::min(text.size(), limits_.maxTextLength);
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

void ZibPanel::initNew(const QString& instanceName)
{
    // Clearing captionSet_ makes later name changes keep replacing the caption.
    setObjectName(instanceName);
    d->captionSet_ = false;
    d->showCaption(instanceName);
}

// The caption of a panel nobody has captioned: it stays open to the next name.
void ZibPanelPrivate::showCaption(const QString& caption)
{
    // Unlike setCaption, this leaves captionSet_ as it is.
    storeCaption(caption);
    changed("Caption");
}

// The caption names the panel to a screen reader unless the host named the widget itself.
void ZibPanelPrivate::storeCaption(const QString& caption)
{
    const QString before = caption_;
    caption_ = limitedText(caption);
    // The access key is taken from the caption after it has been shortened.
    accessKey_ = AccessKeyFromCaption(caption_);
    // A screen reader is told only when the stored caption really changed.
    if (caption_ != before && q->accessibleName().isEmpty())
        ZibPanelAccessible::announce(q, QAccessible::NameChanged);
}

void ZibPanelPrivate::tellHost(const char* name)
{
    // Without a host the change is not reported.
    if (host_)
        host_->propertyChanged(*q, QString::fromLatin1(name));
}

void ZibPanelPrivate::changed(const char* name)
{
    // While a layout loads storing-only members, nothing is painted or reported; readProperties
    // paints once at the end.
    if (storingOnly_)
        return;
    paintSurface();
    q->update();
    q->NotifyChildWindows();
    tellHost(name);
}

TileRecipe ZibPanelPrivate::tileRecipe() const
{
    // The host's ambient palette, when it has one, decides what a system mask colour means, so the
    // same maskColor_ can give a different recipe under another palette.
    const QPalette maskPalette = host_ && host_->ambientPalette() ? *host_->ambientPalette() : q->palette();
    return {useMaskColor_, TranslateColor(maskColor_, maskPalette).rgb()};
}

void ZibPanelPrivate::paintSurface()
{
    // The surface has the screen's own pixels; the painting keeps counting in the panel's.
    const qreal ratio = q->devicePixelRatio();
    // Example: 98 x 39 at a ratio of 2 gives a surface of 196 x 78 pixels.
    const QSize pixels = q->size() * ratio;
    // The image is reallocated only when the size or ratio changes; PaintPanel repaints all of it
    // in either case.
    if (surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
        surface_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        surface_.setDevicePixelRatio(ratio);
    }
    const QPalette colours = q->palette();
    PanelLook look;
    look.back = TranslateColor(backColor_, colours);
    look.fore = TranslateColor(foreColor_, colours);
    look.font = q->font();
    look.enabled = q->panelEnabled();
    look.caption = caption_;
    look.captionAlign = captionAlign_;
    look.captionSens = captionSens_;
    look.borderStyle = borderStyle_;
    // The cache gives the masked tile for the current picture and recipe.
    look.tile = tiles_->tile(picture_, tileRecipe());
    look.gradient = gradientBackColor_;
    look.gradientStart = TranslateColor(gradientStart_, colours);
    look.gradientEnd = TranslateColor(gradientEnd_, colours);
    look.gradientSens = gradientSens_;
    look.palette = colours;
    PaintPanel(surface_, look);
}

void ZibPanel::NotifyChildWindows()
{
    // Every descendant widget receives a move event whose old and new positions are equal, then a
    // repaint, so children that draw over the panel redraw on the new background.
    for (QWidget* child : findChildren<QWidget*>()) {
        QMoveEvent moved(child->pos(), child->pos());
        QCoreApplication::sendEvent(child, &moved);
        child->update();
    }
}

void ZibPanel::Refresh()
{
    // Unlike changed(), this repaints without notifying the host or child widgets.
    d->paintSurface();
    update();
}

void ZibPanel::ShowAboutBox()
{
    // The dialog is modal: exec returns only when it is closed.
    frmAbout about(this);
    about.exec();
}

// --- reading ----------------------------------------------------------------------------

void ZibPanel::setHost(ZibPanelHost* host)
{
    // Swapping the host repaints nothing and reports nothing.
    d->host_ = host;
}

ZibPanelHost* ZibPanel::host() const { return d->host_; }
QString ZibPanel::caption() const { return d->caption_; }
CaptionAlignConstants ZibPanel::captionAlign() const { return d->captionAlign_; }
std::uint32_t ZibPanel::backColor() const { return d->backColor_; }
std::uint32_t ZibPanel::foreColor() const { return d->foreColor_; }
// Qt's own setEnabled(false) on the panel counts, a disabled parent does not.
bool ZibPanel::panelEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
bool ZibPanel::popupMenu() const { return d->popupMenu_; }
void ZibPanel::setPopupMenu(bool on) { d->popupMenu_ = on; }
QFont ZibPanel::panelFont() const { return font(); }
frameBorderStyleConstants ZibPanel::borderStyle() const { return d->borderStyle_; }
QImage ZibPanel::picture() const { return d->picture_; }
QPixmap ZibPanel::picturePixmap() const { return QPixmap::fromImage(d->picture_); }
bool ZibPanel::gradientBackColor() const { return d->gradientBackColor_; }
std::uint32_t ZibPanel::gradientColorStart() const { return d->gradientStart_; }
std::uint32_t ZibPanel::gradientColorEnd() const { return d->gradientEnd_; }
GradateSensConstant ZibPanel::gradientSens() const { return d->gradientSens_; }
QString ZibPanel::urlPicture() const { return d->urlPicture_; }
QPixmap ZibPanel::mouseIcon() const { return d->mouseIcon_; }
MousePointerConstants ZibPanel::mousePointer() const { return static_cast<MousePointerConstants>(d->mousePointer_); }
CaptionSensConstants ZibPanel::captionSens() const { return d->captionSens_; }
std::uint32_t ZibPanel::maskColor() const { return d->maskColor_; }
bool ZibPanel::useMaskColor() const { return d->useMaskColor_; }
OLEDropConstants ZibPanel::oleDropMode() const { return static_cast<OLEDropConstants>(d->oleDropMode_); }
// Callers draw straight into the surface; the next paintSurface redraws it completely.
QImage& ZibPanel::hdc() { return d->surface_; }
// The surface's address as an integer, valid for as long as the panel lives.
quintptr ZibPanel::hdcValue() const { return reinterpret_cast<quintptr>(&d->surface_); }
quintptr ZibPanel::hWndValue() const { return static_cast<quintptr>(effectiveWinId()); }
QString ZibPanel::pictureError() const { return d->pictureError_; }
std::optional<QChar> ZibPanel::accessKey() const { return d->accessKey_; }

// --- properties -------------------------------------------------------------------------

void ZibPanel::setCaption(const QString& caption)
{
    // An explicit caption stops the panel from following its object name.
    d->captionSet_ = true;
    d->storeCaption(caption);
    d->changed("Caption");
}

void ZibPanel::setCaptionAlign(CaptionAlignConstants align)
{
    d->captionAlign_ = align;
    d->changed("CaptionAlign");
}

void ZibPanel::setBackColor(std::uint32_t colour)
{
    d->backColor_ = colour;
    d->changed("BackColor");
}

void ZibPanel::setForeColor(std::uint32_t colour)
{
    d->foreColor_ = colour;
    d->changed("ForeColor");
}

void ZibPanel::setPanelEnabled(bool enabled)
{
    const bool ownBefore = panelEnabled();
    const bool effectiveBefore = isEnabled();
    // enabled_ is set first, so followQtEnabled, running on the EnabledChange that setEnabled
    // sends, finds nothing new and changed runs once.
    d->enabled_ = enabled; // the EnabledChange that setEnabled sends is then no news
    setEnabled(enabled);
    d->changed("Enabled");
    // Qt tells a screen reader when the effective state changes; under a disabled parent only
    // the panel's own Enabled changes, and it is told from here.
    if (enabled != ownBefore && isEnabled() == effectiveBefore)
        ZibPanelAccessible::announce(this, QAccessible::StateChanged);
}

// Qt's setEnabled on the panel itself, as uic writes it: the same as Enabled.
void ZibPanelPrivate::followQtEnabled()
{
    const bool own = q->panelEnabled();
    // When the widget's own disabled state already matches enabled_, there is nothing to report.
    if (own == enabled_)
        return;
    enabled_ = own;
    changed("Enabled");
}

void ZibPanel::setPanelFont(const QFont& font)
{
    // setFont is Qt's own, so the font also reaches children that inherit it.
    setFont(font);
    d->changed("Font");
}

void ZibPanel::setBorderStyle(frameBorderStyleConstants style)
{
    d->borderStyle_ = style;
    d->changed("BorderStyle");
}

void ZibPanel::setPicture(const QImage& picture)
{
    // A picture larger than the limit is refused, and the current picture, URL and error stay as
    // they were.
    if (!d->pictureFits(picture))
        return;
    d->picture_ = picture;
    d->pictureError_.clear();
    // A picture set directly drops any pending layout decode and clears URLPicture; the flag keeps
    // setURLPicture from starting or cancelling a download.
    if (!d->pictureFromDownload_) {
        d->layoutPicture_->cancel(); // an older layout's picture still decoding is dropped
        d->settingUrlFromPicture_ = true;
        setURLPicture(QString());
        d->settingUrlFromPicture_ = false;
    }
    d->changed("Picture");
}

void ZibPanel::setPicture(const QPixmap& picture)
{
    setPicture(picture.toImage());
}

void ZibPanel::setURLPicture(const QString& url)
{
    // Setting the same address again does not reload it.
    if (url == d->urlPicture_)
        return;
    // While this call runs, the flag stops setPicture, reached below through the empty-address
    // branch, from calling back into setURLPicture.
    d->pictureFromDownload_ = !d->settingUrlFromPicture_;
    d->urlPicture_ = url;
    d->tellHost("URLPicture");
    if (!d->settingUrlFromPicture_) {
        d->layoutPicture_->cancel();
        if (!url.isEmpty()) {
            // The download runs asynchronously; the old picture stays until the loaded signal
            // delivers the new one.
            d->download_->load(url, d->tileRecipe());
        } else {
            d->download_->cancel();
            // Clearing the address also clears the picture.
            setPicture(QImage());
        }
    }
    d->pictureFromDownload_ = false;
}

void ZibPanel::setGradientBackColor(bool on)
{
    d->gradientBackColor_ = on;
    d->changed("GradientBackColor");
}

void ZibPanel::setGradientColorStart(std::uint32_t colour)
{
    d->gradientStart_ = colour;
    d->changed("GradientColorStart");
}

void ZibPanel::setGradientColorEnd(std::uint32_t colour)
{
    d->gradientEnd_ = colour;
    d->changed("GradientColorEnd");
}

void ZibPanel::setGradientSens(GradateSensConstant sens)
{
    d->gradientSens_ = sens;
    d->changed("GradientSens");
}

QString ZibPanel::toolTipText() const
{
    // The host's text is used unless the host declined to keep the last text, in which case
    // useOwnTipText_ was set.
    if (d->host_ && !d->useOwnTipText_)
        if (const auto text = d->host_->toolTipFor(*this))
            return *text;
    return d->ownToolTip_;
}

void ZibPanel::setToolTipText(const QString& text)
{
    // The earlier effective text is captured to decide whether a screen reader must be told.
    const QString before = toolTipText();
    const QString limited = d->limitedText(text);
    // The host is offered the text first; the panel keeps its own copy in any case, and a saved
    // layout writes that copy.
    d->useOwnTipText_ = !(d->host_ && d->host_->setToolTipFor(*this, limited));
    d->ownToolTip_ = limited;
    d->tellHost("ToolTipText");
    // The tooltip text describes the panel to a screen reader unless the host described it.
    if (toolTipText() != before && accessibleDescription().isEmpty())
        ZibPanelAccessible::announce(this, QAccessible::DescriptionChanged);
}

void ZibPanel::setMouseIcon(const QPixmap& icon)
{
    // Windowing systems refuse, or fail on, pointers much larger than a cursor.
    const int side = d->limits_.maxCursorSide;
    const bool large = icon.width() > side || icon.height() > side;
    // Scaling keeps the aspect ratio: with a side of 64, an icon of 256 x 128 becomes 64 x 32.
    d->mouseIcon_ = large ? icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation) : icon;
    // Applying the pointer again makes a custom cursor use the new icon.
    setMousePointer(d->mousePointer_);
    d->tellHost("MouseIcon");
}

void ZibPanel::setMousePointer(short pointer)
{
    d->mousePointer_ = pointer;
    // A custom pointer without an icon goes to the shape table like any other number.
    if (pointer == PointerCustom && !d->mouseIcon_.isNull())
        setCursor(QCursor(d->mouseIcon_));
    else if (pointer == 0)
        unsetCursor();
    else
        setCursor(cursorShape(pointer));
    d->tellHost("MousePointer");
}

void ZibPanel::setCaptionSens(CaptionSensConstants sens)
{
    d->captionSens_ = sens;
    d->changed("CaptionSens");
}

void ZibPanel::setMaskColor(std::uint32_t colour)
{
    d->maskColor_ = colour;
    d->changed("MaskColor");
}

void ZibPanel::setUseMaskColor(bool on)
{
    d->useMaskColor_ = on;
    d->changed("UseMaskColor");
}

void ZibPanel::setOLEDropMode(short mode)
{
    d->oleDropMode_ = mode;
    // Only mode 1 accepts drops; any other number turns them off.
    setAcceptDrops(mode == 1);
    d->tellHost("OLEDropMode");
}

// --- member ids -------------------------------------------------------------------------

bool ZibPanel::setPropertyById(int memberId, const QVariant& value)
{
    const ZibPanelMember* member = propertyWithId(memberId);
    // Goes through Qt's property system by the member's name, so the normal setter runs; false for
    // an unknown id or when setProperty fails.
    return member && setProperty(member->name, value);
}

QVariant ZibPanel::propertyById(int memberId) const
{
    const ZibPanelMember* member = propertyWithId(memberId);
    return member ? property(member->name) : QVariant();
}

bool ZibPanel::invokeById(int memberId)
{
    const ZibPanelMember* method =
        findMember([memberId](const ZibPanelMember& m) { return m.id == memberId && m.type == MemberType::Method; });
    // A direct, synchronous call; false when no method row has the id or the call fails.
    return method && QMetaObject::invokeMethod(this, method->name, Qt::DirectConnection);
}

QString ZibPanel::memberDescription(const char* name)
{
    const ZibPanelMember* member = findMember([name](const ZibPanelMember& m) { return std::strcmp(m.name, name) == 0; });
    // A member without a description, or an unknown name, gives an empty string.
    return member && member->description ? QString::fromUtf8(member->description) : QString();
}

long long ZibPanelPrivate::defaultNumber(ZibPanel::MemberId id)
{
    // The id must name a property row, since the row is used without a check.
    return propertyWithId(id)->defaultNumber;
}

QVariant ZibPanel::memberDefault(int memberId) const
{
    const ZibPanelMember* member = propertyWithId(memberId);
    // Defaults can depend on the ambient font, so they come from the host's font when a host is
    // set.
    return member ? member->defaultValue(d->ambientFont()) : QVariant();
}

QFont ZibPanelPrivate::ambientFont() const
{
    return host_ ? host_->ambientFont() : QApplication::font();
}

// --- persistence ------------------------------------------------------------------------

void ZibPanel::readProperties(const ZibPropertyBag& bag)
{
    // The order is built once per process. The address check only skips picture rows that come
    // after URLPicture in load order.
    static const std::vector<const ZibPanelMember*> order = keptInOrder(&ZibPanelMember::loadStep);
    bool addressGiven = false;
    for (const ZibPanelMember* member : order) {
        if (member->type == MemberType::Picture && addressGiven)
            continue; // a layout's address wins over its saved picture
        const std::optional<QVariant> value = ReadMember(bag, *member, member->defaultValue(d->ambientFont()));
        // A value that does not convert leaves the property as it was.
        if (!value)
            continue;
        if (member->id == IdURLPicture) {
            addressGiven = !value->toString().isEmpty();
            if (!addressGiven)
                continue; // an empty address leaves the picture to its own key
        }
        d->loadMember(*member, *value);
    }
    d->accessKey_ = AccessKeyFromCaption(d->caption_);
    // Painting once here covers members that were loaded storing-only.
    d->paintSurface();
    update();
}

void ZibPanelPrivate::loadMember(const ZibPanelMember& member, const QVariant& value)
{
    // Pictures and icons bypass setProperty, because their stored form still has to be parsed and
    // decoded.
    if (member.type == MemberType::Picture)
        return loadLayoutPicture(value);
    if (member.type == MemberType::Icon)
        return loadLayoutMouseIcon(value);
    // The flag keeps changed() from painting or telling the host for this one member.
    storingOnly_ = member.loadedBy == LoadedBy::Storing;
    q->setProperty(member.name, value);
    storingOnly_ = false;
}

void ZibPanel::writeProperties(ZibPropertyBag& bag) const
{
    static const std::vector<const ZibPanelMember*> order = keptInOrder(&ZibPanelMember::saveStep);
    // The bag leaves out values equal to their default, so only changed properties are written.
    for (const ZibPanelMember* member : order)
        WriteMember(bag, *member, d->savedValue(*member), member->defaultValue(d->ambientFont()));
}

// A layout keeps the panel's own tooltip text, whatever text the host shows.
QVariant ZibPanelPrivate::savedValue(const ZibPanelMember& member) const
{
    return member.id == ZibPanel::IdToolTipText ? QVariant(ownToolTip_) : q->property(member.name);
}

// --- pictures from a layout -----------------------------------------------------------

// Decoded away from the user-interface thread; the picture arrives through the setter.
void ZibPanelPrivate::loadLayoutPicture(const QVariant& stored)
{
    const std::optional<StoredPicture> picture = ReadStoredPicture(stored);
    // A value that is not a picture is ignored; when both the image and the bytes are empty, the
    // current picture is kept.
    if (!picture)
        return;
    if (!picture->image.isNull())
        q->setPicture(picture->image);
    else if (!picture->png.isEmpty())
        layoutPicture_->decode(picture->png, tileRecipe());
}

// A cursor-sized picture decodes at once; a larger one is refused without being decoded.
void ZibPanelPrivate::loadLayoutMouseIcon(const QVariant& stored)
{
    const std::optional<StoredPicture> icon = ReadStoredPicture(stored);
    if (!icon)
        return;
    // A held image, or no icon at all, is set directly; setting no icon clears the current one.
    if (!icon->image.isNull() || icon->png.isEmpty())
        return q->setMouseIcon(QPixmap::fromImage(icon->image));
    // Icon bytes are decoded synchronously here, bounded by the cursor limit and not by the
    // picture limit.
    const DecodedPicture decoded = DecodePictureData(icon->png, limits_.maxCursorSide);
    if (!decoded.error.isEmpty())
        return refusePicture(decoded.error);
    q->setMouseIcon(QPixmap::fromImage(decoded.image));
}

// --- events -----------------------------------------------------------------------------

bool ZibPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        // When the host is not in user mode, tooltips are swallowed.
        if (d->host_ && !d->host_->userMode())
            return true; // nothing on a design surface
        // Qt's own toolTip, as a form sets it, when the panel has no text of its own.
        const QString own = toolTipText();
        const QString text = own.isEmpty() ? toolTip() : own;
        auto* help = static_cast<QHelpEvent*>(event);
        // Empty text hides any tooltip already showing.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // The event is consumed, so QWidget's own tooltip handling never runs.
        return true;
    }
    case QEvent::EnabledChange:
        // The event then still goes on to QWidget::event below.
        d->followQtEnabled();
        break;
    case QEvent::ChildAdded:
        // The panel sees key strokes before its children.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ZibPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        d->handleKey(static_cast<QKeyEvent*>(event));
        // The event is remembered so that keyPressEvent, if the same event bubbles up to the
        // panel, does not raise it a second time.
        d->previewedKey_ = event;
    }
    return QWidget::eventFilter(watched, event);
}

void ZibPanelPrivate::handleKey(QKeyEvent* event)
{
    // The code and shift go to handlers by pointer; changes made through them are not read back.
    short code = VirtualKeyCode(event->key(), event->modifiers());
    short shift = ShiftCode(event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        Q_EMIT q->KeyUp(&code, &shift);
        return;
    }
    Q_EMIT q->KeyDown(&code, &shift);
    if (event->key() == Qt::Key_Delete)
        return; // it types no character, whatever text the platform attaches
    // Each character of the event's text is raised as its own KeyPress.
    for (short ascii : AnsiKeyCodes(event->text()))
        Q_EMIT q->KeyPress(&ascii);
}

// The key events only tell: the key goes on to the host window as if the panel were not there.
void ZibPanel::keyPressEvent(QKeyEvent* event)
{
    // The exchange clears the remembered event either way, so a stale pointer can never match a
    // later event.
    if (event != std::exchange(d->previewedKey_, nullptr))
        d->handleKey(event);
    QWidget::keyPressEvent(event);
}

void ZibPanel::keyReleaseEvent(QKeyEvent* event)
{
    if (event != std::exchange(d->previewedKey_, nullptr))
        d->handleKey(event);
    QWidget::keyReleaseEvent(event);
}

void ZibPanel::paintEvent(QPaintEvent*)
{
    // The surface is repainted on every paint event and then drawn at the origin; its pixel ratio
    // makes it cover the widget in logical units.
    d->paintSurface();
    QPainter painter(this);
    painter.drawImage(0, 0, d->surface_);
}

void ZibPanel::resizeEvent(QResizeEvent*)
{
    // The surface is rebuilt at the new size, and children redraw over the new background.
    d->paintSurface();
    NotifyChildWindows();
}

void ZibPanelPrivate::raiseMouse(QMouseEvent* event, void (ZibPanel::*signal)(short*, short*, float*, float*), short button)
{
    short shift = ShiftCode(event->modifiers());
    // The position is in the panel's logical coordinates, passed to handlers as floats.
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    Q_EMIT(q->*signal)(&button, &shift, &x, &y);
}

void ZibPanel::mousePressEvent(QMouseEvent* event)
{
    // A press reports the button that changed; a move reports every button held.
    d->raiseMouse(event, &ZibPanel::MouseDown, MouseButtonCode(event->button()));
}

void ZibPanel::mouseMoveEvent(QMouseEvent* event)
{
    d->raiseMouse(event, &ZibPanel::MouseMove, MouseButtonCode(event->buttons()));
}

void ZibPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const short button = MouseButtonCode(event->button());
    d->raiseMouse(event, &ZibPanel::MouseUp, button);
    // Click follows any left-button release, wherever the pointer is at that moment.
    if (button == LeftButton)
        Q_EMIT Click();
}

void ZibPanel::mouseDoubleClickEvent(QMouseEvent*)
{
    // QWidget's default would call mousePressEvent, so the second press of a double click raises
    // DblClick and no MouseDown.
    Q_EMIT DblClick();
}

// --- drag and drop ----------------------------------------------------------------------

void ZibPanel::OLEDrag()
{
    QMimeData* data = new PanelMimeData(this);
    int allowed = DropEffectCopy | DropEffectMove;
    // The handler may replace the data and narrow the allowed effects before the drag starts.
    Q_EMIT OLEStartDrag(&data, &allowed);
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
        int effect = effectOf(action);
        bool defaultCursors = true;
        // The cursor flag the handler sets is not read back.
        Q_EMIT OLEGiveFeedback(&effect, &defaultCursors);
    });
    // exec blocks until the drop ends; a cancelled drag gives IgnoreAction, which becomes no
    // effect.
    int effect = effectOf(drag->exec(actionsOf(allowed)));
    Q_EMIT OLECompleteDrag(&effect);
}

namespace {

// Local copies whose addresses go to drag handlers, which may change the effect.
struct DropArgs {
    const QMimeData* data;
    int effect;
    short button;
    short shift;
    float x;
    float y;
};

DropArgs dropArgs(const QDropEvent* event)
{
    return {event->mimeData(),
            effectOf(event->proposedAction()),
            MouseButtonCode(event->buttons()),
            ShiftCode(event->modifiers()),
            static_cast<float>(event->position().x()),
            static_cast<float>(event->position().y())};
}

} // namespace

void ZibPanel::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering is handled as a move, and the event type tells the handler which state it is in.
    dragMoveEvent(event);
}

void ZibPanel::dragMoveEvent(QDragMoveEvent* event)
{
    DropArgs a = dropArgs(event);
    // A drag-enter event is a drag-move event too, so its type is checked to tell the two apart.
    short state = event->type() == QEvent::DragEnter ? DragEnter : DragOver;
    Q_EMIT OLEDragOver(&a.data, &a.effect, &a.button, &a.shift, &a.x, &a.y, &state);
    // When the handler leaves no effect, the drag is refused at this point; otherwise the drop
    // action follows the effect it chose.
    if (a.effect == DropEffectNone) {
        event->ignore();
        return;
    }
    event->setDropAction(actionOf(a.effect));
    event->accept();
}

void ZibPanel::dragLeaveEvent(QDragLeaveEvent*)
{
    const QMimeData empty; // a leaving drag has no data, but handlers may still read it
    const QMimeData* data = &empty;
    int effect = DropEffectNone;
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
    short state = DragLeave;
    Q_EMIT OLEDragOver(&data, &effect, &button, &shift, &x, &y, &state);
}

void ZibPanel::dropEvent(QDropEvent* event)
{
    DropArgs a = dropArgs(event);
    // Whatever effect the handler leaves decides the drop action, and the drop is accepted even
    // when that effect is none.
    Q_EMIT OLEDragDrop(&a.data, &a.effect, &a.button, &a.shift, &a.x, &a.y);
    event->setDropAction(actionOf(a.effect));
    event->accept();
}

} // namespace zibpanel
