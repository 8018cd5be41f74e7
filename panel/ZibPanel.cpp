#include "ZibPanel.h"

#include "KeyTranslation.h"
#include "MaskedTileCache.h"
#include "PanelPainting.h"
#include "PanelPersistence.h"
#include "PictureDecoder.h"
#include "PictureLoader.h"
#include "ZibColors.h"
#include "ZibPanelHost.h"
#include "panel/InputCodes.h"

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

#include <array>
#include <cstring>
#include <utility>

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

struct Member {
    int id;
    const char* name;
};

constexpr std::array<Member, 22> Members{{
    {ZibPanel::IdCaption, "Caption"},
    {ZibPanel::IdCaptionAlign, "CaptionAlign"},
    {ZibPanel::IdBackColor, "BackColor"},
    {ZibPanel::IdForeColor, "ForeColor"},
    {ZibPanel::IdEnabled, "Enabled"},
    {ZibPanel::IdFont, "Font"},
    {ZibPanel::IdBorderStyle, "BorderStyle"},
    {ZibPanel::IdPicture, "Picture"},
    {ZibPanel::IdGradientBackColor, "GradientBackColor"},
    {ZibPanel::IdGradientColorStart, "GradientColorStart"},
    {ZibPanel::IdGradientColorEnd, "GradientColorEnd"},
    {ZibPanel::IdGradientSens, "GradientSens"},
    {ZibPanel::IdHdc, "hdc"},
    {ZibPanel::IdHWnd, "hWnd"},
    {ZibPanel::IdToolTipText, "ToolTipText"},
    {ZibPanel::IdURLPicture, "URLPicture"},
    {ZibPanel::IdMouseIcon, "MouseIcon"},
    {ZibPanel::IdMousePointer, "MousePointer"},
    {ZibPanel::IdCaptionSens, "CaptionSens"},
    {ZibPanel::IdMaskColor, "MaskColor"},
    {ZibPanel::IdUseMaskColor, "UseMaskColor"},
    {ZibPanel::IdOLEDropMode, "OLEDropMode"},
}};

const char* memberName(int id)
{
    for (const auto& member : Members)
        if (member.id == id)
            return member.name;
    return nullptr;
}

// The members' descriptions for designers.
constexpr std::array<std::pair<const char*, const char*>, 30> Descriptions{{
    {"Caption", "Renvoie ou définit le texte affiché dans le contrôle."},
    {"CaptionAlign", "Renvoie ou définit la position du texte affiché dans le contrôle."},
    {"BackColor", "Renvoie ou définit la couleur de fond du contrôle."},
    {"ForeColor", "Renvoie ou définit la couleur du texte affiché par le contrôle."},
    {"Enabled", "Renvoie ou définit si le contrôle répond aux actions de l'utilisateur.Un texte vertical (CaptionSens = CaptionVertical) n'est jamais affiché grisé."},
    {"Font", "Renvoie ou définit le style de police utilisé par le contrôle."},
    {"BorderStyle", "Renvoie ou définit le style de bordure du contrôle."},
    {"Picture", "Renvoie ou définit un graphisme à afficher dans un contrôle."},
    {"GradientBackColor", "Renvoie ou définit si le contrôle affiche un dégradé de couleur."},
    {"GradientColorStart", "Renvoie ou définit la couleur de début du dégradé."},
    {"GradientColorEnd", "Renvoie ou définit la couleur de fin du dégradé."},
    {"GradientSens", "Renvoie ou définit le sens du dégradé."},
    {"hdc", "Renvoie un descripteur (issu de Microsoft Windows) vers le contexte du périphérique de l'objet."},
    {"hWnd", "Renvoie un descripteur (issu de Microsoft Windows) vers une fenêtre d'objet."},
    {"ToolTipText", "Renvoie ou définit le texte de l'info-bulle qui s'affiche lorsque la souris est placée sur le contrôle."},
    {"ShowAboutBox", "Affiche la boite de dialogue À propos de."},
    {"URLPicture", "Renvoie ou définit l'adresse URL de l'image à télécharger dans la propriété Picture.."},
    {"MouseIcon", "Définit une icône de souris personnalisée."},
    {"MousePointer", "Renvoie ou définit le type de pointeur de souris affiché lorsqu'il recouvre une partie de l'objet."},
    {"CaptionSens", "Renvoie ou définit le sens du texte dans le contrôle. Le sens vertical ne fonctionne qu'avec les polices TrueType."},
    {"MaskColor", "Renvoie ou définit la couleur spécifiant les zones transparentes dans le MaskPicture."},
    {"UseMaskColor", "Renvoie ou définit si la couleur de MaskColor est utilisée comme masque, c'est-à-dire pour rendre des zones transparentes."},
    {"OLEDrag", "Initie un événement OLE glisser-déplacer avec comme source le contrôle donné."},
    {"OLEDropMode", "Renvoie ou définit si cet objet peut agir comme une cible OLE de glisser-déplacer."},
    {"OLECompleteDrag", "Survient au contrôle source d'une opération de glisser-déplacer OLE après la fin ou l'annulation d'un glisser-déplacer manuel ou automatique."},
    {"OLEDragDrop", "Survient lorsque des données sont lâchées sur un contrôle via une opération de glisser-déplacer OLE, alors que OLEDropMode est défini sur manuel."},
    {"OLEDragOver", "Survient lorsque la souris est déplacée sur le contrôle au cours d'une opération de glisser-déplacer OLE, si sa propriété OLEDropMode est définie sur manuelle."},
    {"OLEGiveFeedback", "Survient au contrôle source d'une opération de glisser-déplacer OLE lorsque le curseur de la souris doit être modifié."},
    {"OLESetData", "Survient au contrôle source d'une opération de glisser-déplacer OLE lorsque la cible demande des données qui n'étaient pas fournies au DataObject durant l'événement OLEDragStart."},
    {"OLEStartDrag", "Survient lorsqu'une opération de glisser-déplacer OLE est initialisée manuellement ou automatiquement."},
}};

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
    setFont(host_ ? host_->ambientFont() : QApplication::font());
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
    const char* name = memberName(memberId);
    return name && setProperty(name, value);
}

QVariant ZibPanel::propertyById(int memberId) const
{
    const char* name = memberName(memberId);
    return name ? property(name) : QVariant();
}

bool ZibPanel::invokeById(int memberId)
{
    switch (memberId) {
    case IdRefresh:
        Refresh();
        return true;
    case IdShowAboutBox:
        ShowAboutBox();
        return true;
    case IdOLEDrag:
        OLEDrag();
        return true;
    default:
        return false;
    }
}

QString ZibPanel::memberDescription(const char* member)
{
    for (const auto& [name, text] : Descriptions)
        if (std::strcmp(name, member) == 0)
            return QString::fromUtf8(text);
    return {};
}

// --- persistence ------------------------------------------------------------------------

void ZibPanel::readProperties(const ZibPropertyBag& bag)
{
    PanelReader in(bag);
    in.colour("MaskColor", 0xC0C0C0, [this](std::uint32_t v) { maskColor_ = v; });
    in.flag("UseMaskColor", true, [this](bool v) { useMaskColor_ = v; });
    bool urlGiven = false;
    in.text("URLPicture", QString(), [&](const QString& v) {
        urlGiven = !v.isEmpty();
        if (urlGiven)
            setURLPicture(v);
    });
    if (!urlGiven)
        in.stored("Picture", QVariant(), [this](const QVariant& v) { loadLayoutPicture(v); });
    in.colour("BackColor", 0x8000000F, [this](std::uint32_t v) { setBackColor(v); });
    in.colour("ForeColor", 0, [this](std::uint32_t v) { setForeColor(v); });
    in.flag("Enabled", true, [this](bool v) { setPanelEnabled(v); });
    in.font("Font", host_ ? host_->ambientFont() : QApplication::font(), [this](const QFont& v) { setPanelFont(v); });
    in.number("BorderStyle", 0, [this](short v) { borderStyle_ = static_cast<frameBorderStyleConstants>(v); });
    in.text("Caption", QString(), [this](const QString& v) { caption_ = limitedText(v); });
    in.number("CaptionAlign", 0, [this](short v) { captionAlign_ = static_cast<CaptionAlignConstants>(v); });
    in.flag("GradientBackColor", false, [this](bool v) { gradientBackColor_ = v; });
    in.colour("GradientColorStart", 0x808080, [this](std::uint32_t v) { gradientStart_ = v; });
    in.colour("GradientColorEnd", 0xE0E0E0, [this](std::uint32_t v) { gradientEnd_ = v; });
    in.number("GradientSens", 0, [this](short v) { gradientSens_ = static_cast<GradateSensConstant>(v); });
    in.text("ToolTipText", QString(), [this](const QString& v) { setToolTipText(v); });
    in.number("OLEDropMode", 0, [this](short v) { setOLEDropMode(v); });
    in.stored("MouseIcon", QVariant(), [this](const QVariant& v) { loadLayoutMouseIcon(v); });
    in.number("MousePointer", 0, [this](short v) { setMousePointer(v); });
    in.number("CaptionSens", 0, [this](short v) { captionSens_ = static_cast<CaptionSensConstants>(v); });
    accessKey_ = AccessKeyFromCaption(caption_);
    paintSurface();
    update();
}

void ZibPanel::writeProperties(ZibPropertyBag& bag) const
{
    PanelWriter out(bag);
    out.colour("BackColor", backColor_, 0x8000000F);
    out.colour("ForeColor", foreColor_, 0);
    out.flag("Enabled", enabled_, true);
    out.font("Font", font(), host_ ? host_->ambientFont() : QApplication::font());
    out.number("BorderStyle", borderStyle_, 0);
    out.text("Caption", caption_);
    out.number("CaptionAlign", captionAlign_, 0);
    out.picture("Picture", picture_);
    out.flag("GradientBackColor", gradientBackColor_, false);
    out.colour("GradientColorStart", gradientStart_, 0x808080);
    out.colour("GradientColorEnd", gradientEnd_, 0xE0E0E0);
    out.number("GradientSens", gradientSens_, 0);
    out.text("ToolTipText", ownToolTip_);
    out.text("URLPicture", urlPicture_);
    out.pixmap("MouseIcon", mouseIcon_);
    out.number("MousePointer", mousePointer_, 0);
    out.number("CaptionSens", captionSens_, 0);
    out.colour("MaskColor", maskColor_, 0xC0C0C0);
    out.flag("UseMaskColor", useMaskColor_, true);
    out.number("OLEDropMode", oleDropMode_, 0);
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
