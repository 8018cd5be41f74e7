#include "ZibPanel.h"

#include "KeyTranslation.h"
#include "MaskedTileCache.h"
#include "PanelPainting.h"
#include "PanelPersistence.h"
#include "PictureDecoder.h"
#include "PictureLoader.h"
#include "ZibColors.h"
#include "ZibPanelHost.h"
#include "InputCodes.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace zibpanel {

namespace {

Q_LOGGING_CATEGORY(inputLog, "zibpanel.input")

int effectOf(Qt::DropAction action)
{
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
    Qt::DropActions actions;
    if (effects & ZibPanel::DropEffectCopy)
        actions |= Qt::CopyAction;
    if (effects & ZibPanel::DropEffectMove)
        actions |= Qt::MoveAction;
    return actions;
}

Qt::DropAction actionOf(int effect)
{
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
    return pointer >= 0 && pointer < static_cast<short>(shapes.size()) ? shapes[static_cast<std::size_t>(pointer)]
                                                                        : Qt::ArrowCursor;
}

constexpr short CustomPointer = 99;

// The first row of the member table that matches, or null.
const ZibPanelMember* findMember(auto matches)
{
    const auto members = ZibPanelMembers();
    const auto found = std::ranges::find_if(members, matches);
    return found == members.end() ? nullptr : &*found;
}

// The property a host reads and sets by a member id.
const ZibPanelMember* propertyWithId(int id)
{
    return findMember([id](const ZibPanelMember& m) { return m.id == id && m.isProperty(); });
}

// The members saved layouts keep, in the order of one of the two steps.
std::vector<const ZibPanelMember*> keptInOrder(int ZibPanelMember::*step)
{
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
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (!QMimeData::hasFormat(mimeType) && panel_) {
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
        return 0;
    }

    QPointer<ZibPanel> panel_;
};

} // namespace

ZibPanelHost::~ZibPanelHost() = default;

QFont ZibPanelHost::ambientFont() const
{
    return QApplication::font();
}

ZibPanel::ZibPanel(QWidget* parent, ZibPanelHost* host)
    : QWidget(parent), host_(host), tiles_(std::make_unique<MaskedTileCache>()), download_(new PictureLoader(this)),
      layoutPicture_(new PictureLoader(this))
{
    connect(download_, &PictureLoader::loaded, this, [this](const QImage& picture, const QImage& tile, const TileRecipe& recipe) {
        pictureFromDownload_ = true;
        takeLoadedPicture(picture, tile, recipe);
        pictureFromDownload_ = false;
    });
    connect(layoutPicture_, &PictureLoader::loaded, this, &ZibPanel::takeLoadedPicture);
    connect(download_, &PictureLoader::failed, this, &ZibPanel::refusePicture);
    connect(layoutPicture_, &PictureLoader::failed, this, &ZibPanel::refusePicture);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(ambientFont());
    resize(98, 39); // 1470 x 585 twips
}

ZibPanel::~ZibPanel() = default;

void ZibPanel::setInputLimits(const PanelLimits& limits)
{
    limits_ = limits;
    download_->setLimits(limits);
    layoutPicture_->setLimits(limits);
}

bool ZibPanel::pictureLoading() const
{
    return download_->busy() || layoutPicture_->busy();
}

void ZibPanel::refusePicture(const QString& reason)
{
    pictureError_ = reason;
    qCWarning(inputLog, "ZibPanel %s: picture not taken: %s", qUtf8Printable(objectName()), qUtf8Printable(reason));
}

// The tile made with the picture saves the paint that shows it a pass over every pixel.
void ZibPanel::takeLoadedPicture(const QImage& picture, const QImage& tile, const TileRecipe& recipe)
{
    tiles_->adopt(picture, recipe, tile);
    setPicture(picture);
}

bool ZibPanel::pictureFits(const QImage& picture)
{
    const int side = limits_.maxPictureSide;
    if (picture.width() <= side && picture.height() <= side)
        return true;
    refusePicture(QStringLiteral("picture of %1 x %2 pixels, more than %3").arg(picture.width()).arg(picture.height()).arg(side));
    return false;
}

// Cut between two characters, never inside a surrogate pair.
QString ZibPanel::limitedText(const QString& text) const
{
    qsizetype length = std::min(text.size(), limits_.maxTextLength);
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

void ZibPanel::initNew(const QString& instanceName)
{
    setObjectName(instanceName);
    caption_ = instanceName;
    accessKey_ = AccessKeyFromCaption(caption_);
    paintSurface();
    update();
}

void ZibPanel::tellHost(const char* name)
{
    if (host_)
        host_->propertyChanged(*this, QString::fromLatin1(name));
}

void ZibPanel::changed(const char* name)
{
    if (storingOnly_)
        return;
    paintSurface();
    update();
    NotifyChildWindows();
    tellHost(name);
}

TileRecipe ZibPanel::tileRecipe() const
{
    const QPalette maskPalette = host_ && host_->ambientPalette() ? *host_->ambientPalette() : palette();
    return {useMaskColor_, TranslateColor(maskColor_, maskPalette).rgb()};
}

void ZibPanel::paintSurface()
{
    if (surface_.size() != size())
        surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    const QPalette colours = palette();
    PanelLook look;
    look.back = TranslateColor(backColor_, colours);
    look.fore = TranslateColor(foreColor_, colours);
    look.font = font();
    look.enabled = enabled_;
    look.caption = caption_;
    look.captionAlign = captionAlign_;
    look.captionSens = captionSens_;
    look.borderStyle = borderStyle_;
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
    for (QWidget* child : findChildren<QWidget*>()) {
        QMoveEvent moved(child->pos(), child->pos());
        QCoreApplication::sendEvent(child, &moved);
        child->update();
    }
}

void ZibPanel::Refresh()
{
    paintSurface();
    update();
}

void ZibPanel::ShowAboutBox()
{
    QMessageBox::about(this, QStringLiteral("À propos de ZibPanel"), QStringLiteral("ZibPanel 6 — version 1.0.0"));
}

// --- properties -------------------------------------------------------------------------

void ZibPanel::setCaption(const QString& caption)
{
    caption_ = limitedText(caption);
    changed("Caption");
    accessKey_ = AccessKeyFromCaption(caption_);
}

void ZibPanel::setCaptionAlign(CaptionAlignConstants align)
{
    captionAlign_ = align;
    changed("CaptionAlign");
}

void ZibPanel::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    changed("BackColor");
}

void ZibPanel::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    changed("ForeColor");
}

void ZibPanel::setPanelEnabled(bool enabled)
{
    enabled_ = enabled;
    setEnabled(enabled);
    changed("Enabled");
}

void ZibPanel::setPanelFont(const QFont& font)
{
    setFont(font);
    changed("Font");
}

void ZibPanel::setBorderStyle(frameBorderStyleConstants style)
{
    borderStyle_ = style;
    changed("BorderStyle");
}

void ZibPanel::setPicture(const QImage& picture)
{
    if (!pictureFits(picture))
        return;
    picture_ = picture;
    pictureError_.clear();
    if (!pictureFromDownload_) {
        layoutPicture_->cancel(); // an older layout's picture still decoding is dropped
        settingUrlFromPicture_ = true;
        setURLPicture(QString());
        settingUrlFromPicture_ = false;
    }
    changed("Picture");
}

void ZibPanel::setURLPicture(const QString& url)
{
    if (url == urlPicture_)
        return;
    pictureFromDownload_ = !settingUrlFromPicture_;
    urlPicture_ = url;
    tellHost("URLPicture");
    if (!settingUrlFromPicture_) {
        layoutPicture_->cancel();
        if (!url.isEmpty()) {
            download_->load(url, tileRecipe());
        } else {
            download_->cancel();
            setPicture(QImage());
        }
    }
    pictureFromDownload_ = false;
}

void ZibPanel::setGradientBackColor(bool on)
{
    gradientBackColor_ = on;
    changed("GradientBackColor");
}

void ZibPanel::setGradientColorStart(std::uint32_t colour)
{
    gradientStart_ = colour;
    changed("GradientColorStart");
}

void ZibPanel::setGradientColorEnd(std::uint32_t colour)
{
    gradientEnd_ = colour;
    changed("GradientColorEnd");
}

void ZibPanel::setGradientSens(GradateSensConstant sens)
{
    gradientSens_ = sens;
    changed("GradientSens");
}

QString ZibPanel::toolTipText() const
{
    if (host_ && !useOwnTipText_)
        if (const auto text = host_->toolTipFor(*this))
            return *text;
    return ownToolTip_;
}

void ZibPanel::setToolTipText(const QString& text)
{
    const QString limited = limitedText(text);
    useOwnTipText_ = !(host_ && host_->setToolTipFor(*this, limited));
    ownToolTip_ = limited;
    tellHost("ToolTipText");
}

void ZibPanel::setMouseIcon(const QPixmap& icon)
{
    // Windowing systems refuse, or fail on, pointers much larger than a cursor.
    const int side = limits_.maxCursorSide;
    const bool large = icon.width() > side || icon.height() > side;
    mouseIcon_ = large ? icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation) : icon;
    setMousePointer(mousePointer_);
    tellHost("MouseIcon");
}

void ZibPanel::setMousePointer(short pointer)
{
    mousePointer_ = pointer;
    if (pointer == CustomPointer && !mouseIcon_.isNull())
        setCursor(QCursor(mouseIcon_));
    else if (pointer == 0)
        unsetCursor();
    else
        setCursor(cursorShape(pointer));
    tellHost("MousePointer");
}

void ZibPanel::setCaptionSens(CaptionSensConstants sens)
{
    captionSens_ = sens;
    changed("CaptionSens");
}

void ZibPanel::setMaskColor(std::uint32_t colour)
{
    maskColor_ = colour;
    changed("MaskColor");
}

void ZibPanel::setUseMaskColor(bool on)
{
    useMaskColor_ = on;
    changed("UseMaskColor");
}

void ZibPanel::setOLEDropMode(short mode)
{
    oleDropMode_ = mode;
    setAcceptDrops(mode == 1);
    tellHost("OLEDropMode");
}

// --- member ids -------------------------------------------------------------------------

bool ZibPanel::setPropertyById(int memberId, const QVariant& value)
{
    const ZibPanelMember* member = propertyWithId(memberId);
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
    return method && QMetaObject::invokeMethod(this, method->name, Qt::DirectConnection);
}

QString ZibPanel::memberDescription(const char* name)
{
    const ZibPanelMember* member = findMember([name](const ZibPanelMember& m) { return std::strcmp(m.name, name) == 0; });
    return member && member->description ? QString::fromUtf8(member->description) : QString();
}

long long ZibPanel::defaultNumber(MemberId id)
{
    return propertyWithId(id)->defaultNumber;
}

QVariant ZibPanel::memberDefault(const ZibPanelMember& member) const
{
    return member.defaultValue(ambientFont());
}

QFont ZibPanel::ambientFont() const
{
    return host_ ? host_->ambientFont() : QApplication::font();
}

// --- persistence ------------------------------------------------------------------------

void ZibPanel::readProperties(const ZibPropertyBag& bag)
{
    static const std::vector<const ZibPanelMember*> order = keptInOrder(&ZibPanelMember::loadStep);
    bool addressGiven = false;
    for (const ZibPanelMember* member : order) {
        if (member->type == MemberType::Picture && addressGiven)
            continue; // a layout's address wins over its saved picture
        const std::optional<QVariant> value = ReadMember(bag, *member, memberDefault(*member));
        if (!value)
            continue;
        if (member->id == IdURLPicture) {
            addressGiven = !value->toString().isEmpty();
            if (!addressGiven)
                continue; // an empty address leaves the picture to its own key
        }
        loadMember(*member, *value);
    }
    accessKey_ = AccessKeyFromCaption(caption_);
    paintSurface();
    update();
}

void ZibPanel::loadMember(const ZibPanelMember& member, const QVariant& value)
{
    if (member.type == MemberType::Picture)
        return loadLayoutPicture(value);
    if (member.type == MemberType::Icon)
        return loadLayoutMouseIcon(value);
    storingOnly_ = member.loadedBy == LoadedBy::Storing;
    setProperty(member.name, value);
    storingOnly_ = false;
}

void ZibPanel::writeProperties(ZibPropertyBag& bag) const
{
    static const std::vector<const ZibPanelMember*> order = keptInOrder(&ZibPanelMember::saveStep);
    for (const ZibPanelMember* member : order)
        WriteMember(bag, *member, savedValue(*member), memberDefault(*member));
}

// A layout keeps the panel's own tooltip text, whatever text the host shows.
QVariant ZibPanel::savedValue(const ZibPanelMember& member) const
{
    return member.id == IdToolTipText ? QVariant(ownToolTip_) : property(member.name);
}

// --- pictures from a layout -----------------------------------------------------------

// Decoded away from the user-interface thread; the picture arrives through the setter.
void ZibPanel::loadLayoutPicture(const QVariant& stored)
{
    const std::optional<StoredPicture> picture = ReadStoredPicture(stored);
    if (!picture)
        return;
    if (!picture->image.isNull())
        setPicture(picture->image);
    else if (!picture->png.isEmpty())
        layoutPicture_->decode(picture->png, tileRecipe());
}

// A cursor-sized picture decodes at once; a larger one is refused without being decoded.
void ZibPanel::loadLayoutMouseIcon(const QVariant& stored)
{
    const std::optional<StoredPicture> icon = ReadStoredPicture(stored);
    if (!icon)
        return;
    if (!icon->image.isNull() || icon->png.isEmpty())
        return setMouseIcon(QPixmap::fromImage(icon->image));
    const DecodedPicture decoded = DecodePictureData(icon->png, limits_.maxCursorSide);
    if (!decoded.error.isEmpty())
        return refusePicture(decoded.error);
    setMouseIcon(QPixmap::fromImage(decoded.image));
}

// --- events -----------------------------------------------------------------------------

bool ZibPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        if (host_ && !host_->userMode())
            return true; // nothing on a design surface
        const QString text = toolTipText();
        auto* help = static_cast<QHelpEvent*>(event);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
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
        handleKey(static_cast<QKeyEvent*>(event));
        previewedKey_ = event;
    }
    return QWidget::eventFilter(watched, event);
}

void ZibPanel::handleKey(QKeyEvent* event)
{
    short code = VirtualKeyCode(event->key(), event->modifiers());
    short shift = ShiftCode(event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        Q_EMIT KeyUp(&code, &shift);
        return;
    }
    Q_EMIT KeyDown(&code, &shift);
    if (event->key() == Qt::Key_Delete)
        return; // it types no character, whatever text the platform attaches
    for (short ascii : AnsiKeyCodes(event->text()))
        Q_EMIT KeyPress(&ascii);
}

// The key events only tell: the key goes on to the host window as if the panel were not there.
void ZibPanel::keyPressEvent(QKeyEvent* event)
{
    if (event != std::exchange(previewedKey_, nullptr))
        handleKey(event);
    QWidget::keyPressEvent(event);
}

void ZibPanel::keyReleaseEvent(QKeyEvent* event)
{
    if (event != std::exchange(previewedKey_, nullptr))
        handleKey(event);
    QWidget::keyReleaseEvent(event);
}

void ZibPanel::paintEvent(QPaintEvent*)
{
    paintSurface();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void ZibPanel::resizeEvent(QResizeEvent*)
{
    paintSurface();
    NotifyChildWindows();
}

void ZibPanel::raiseMouse(QMouseEvent* event, void (ZibPanel::*signal)(short*, short*, float*, float*), short button)
{
    short shift = ShiftCode(event->modifiers());
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    Q_EMIT(this->*signal)(&button, &shift, &x, &y);
}

void ZibPanel::mousePressEvent(QMouseEvent* event)
{
    raiseMouse(event, &ZibPanel::MouseDown, MouseButtonCode(event->button()));
}

void ZibPanel::mouseMoveEvent(QMouseEvent* event)
{
    raiseMouse(event, &ZibPanel::MouseMove, MouseButtonCode(event->buttons()));
}

void ZibPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const short button = MouseButtonCode(event->button());
    raiseMouse(event, &ZibPanel::MouseUp, button);
    if (button == LeftButton)
        Q_EMIT Click();
}

void ZibPanel::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT DblClick();
}

// --- drag and drop ----------------------------------------------------------------------

void ZibPanel::OLEDrag()
{
    QMimeData* data = new PanelMimeData(this);
    int allowed = DropEffectCopy | DropEffectMove;
    Q_EMIT OLEStartDrag(&data, &allowed);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
        int effect = effectOf(action);
        bool defaultCursors = true;
        Q_EMIT OLEGiveFeedback(&effect, &defaultCursors);
    });
    int effect = effectOf(drag->exec(actionsOf(allowed)));
    Q_EMIT OLECompleteDrag(&effect);
}

namespace {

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
    dragMoveEvent(event);
}

void ZibPanel::dragMoveEvent(QDragMoveEvent* event)
{
    DropArgs a = dropArgs(event);
    short state = event->type() == QEvent::DragEnter ? DragEnter : DragOver;
    Q_EMIT OLEDragOver(&a.data, &a.effect, &a.button, &a.shift, &a.x, &a.y, &state);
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
    Q_EMIT OLEDragDrop(&a.data, &a.effect, &a.button, &a.shift, &a.x, &a.y);
    event->setDropAction(actionOf(a.effect));
    event->accept();
}

} // namespace zibpanel
