#pragma once

#include "PanelLimits.h"
#include "ZibColors.h"
#include "ZibPanel6Export.h"
#include "ZibPanelEnums.h"
#include "InputCodes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QMimeData;

namespace zibpanel {

class ZibPanelHost;
class ZibPanelPrivate;
class ZibPropertyBag;

// A container control: a background colour or two-colour gradient, a tiled picture with an
// optional transparent colour, a caption in nine positions and two directions, and a 3-D
// border, painted on a persistent off-screen surface that the window shows. Other controls
// are placed on it as children. Colours are 0x00BBGGRR values; 0x80000000 + n is system
// colour n.
class ZIBPANEL6_EXPORT ZibPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(zibpanel::CaptionAlignConstants CaptionAlign READ captionAlign WRITE setCaptionAlign)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ panelEnabled WRITE setPanelEnabled)
    Q_PROPERTY(QFont Font READ panelFont WRITE setPanelFont)
    Q_PROPERTY(zibpanel::frameBorderStyleConstants BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QPixmap Picture READ picturePixmap WRITE setPicture)
    Q_PROPERTY(bool GradientBackColor READ gradientBackColor WRITE setGradientBackColor)
    Q_PROPERTY(quint32 GradientColorStart READ gradientColorStart WRITE setGradientColorStart)
    Q_PROPERTY(quint32 GradientColorEnd READ gradientColorEnd WRITE setGradientColorEnd)
    Q_PROPERTY(zibpanel::GradateSensConstant GradientSens READ gradientSens WRITE setGradientSens)
    Q_PROPERTY(quintptr hdc READ hdcValue)
    Q_PROPERTY(quintptr hWnd READ hWndValue)
    Q_PROPERTY(QString ToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(QString URLPicture READ urlPicture WRITE setURLPicture)
    Q_PROPERTY(QPixmap MouseIcon READ mouseIcon WRITE setMouseIcon)
    Q_PROPERTY(zibpanel::MousePointerConstants MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(zibpanel::CaptionSensConstants CaptionSens READ captionSens WRITE setCaptionSens)
    Q_PROPERTY(quint32 MaskColor READ maskColor WRITE setMaskColor)
    Q_PROPERTY(bool UseMaskColor READ useMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(zibpanel::OLEDropConstants OLEDropMode READ oleDropMode WRITE setOLEDropMode)

public:
    // The control type name hosts create it by.
    static constexpr const char* TypeName = "ZibPanelControl6.ZibPanel";

    // The member ids a host sets, reads and calls members by (the member table pairs them with
    // the members).
    enum MemberId : int {
        IdCaption = -518,
        IdFont = -512,
        IdShowAboutBox = -552,
        IdCaptionAlign = 0x68030013,
        IdBackColor = 0x68030012,
        IdForeColor = 0x68030011,
        IdEnabled = 0x68030010,
        IdBorderStyle = 0x6803000f,
        IdPicture = 0x6803000e,
        IdGradientBackColor = 0x6803000d,
        IdGradientColorStart = 0x6803000c,
        IdGradientColorEnd = 0x6803000b,
        IdGradientSens = 0x6803000a,
        IdHdc = 0x68030009,
        IdHWnd = 0x68030008,
        IdToolTipText = 0x68030007,
        IdURLPicture = 0x68030006,
        IdMouseIcon = 0x68030005,
        IdMousePointer = 0x68030004,
        IdRefresh = 0x6003002a,
        IdCaptionSens = 0x68030003,
        IdMaskColor = 0x68030002,
        IdUseMaskColor = 0x68030001,
        IdOLEDrag = 0x6003002e,
        IdOLEDropMode = 0x68030000,
    };
    Q_ENUM(MemberId)

    // Mouse button and shift state values of the mouse and key events.
    static constexpr MouseButtonBits LeftButton = zibpanel::LeftButton;
    static constexpr MouseButtonBits RightButton = zibpanel::RightButton;
    static constexpr MouseButtonBits MiddleButton = zibpanel::MiddleButton;
    static constexpr ShiftBits ShiftMask = zibpanel::ShiftMask;
    static constexpr ShiftBits CtrlMask = zibpanel::CtrlMask;
    static constexpr ShiftBits AltMask = zibpanel::AltMask;
    // Drop effects, and the states of OLEDragOver.
    enum : int { DropEffectNone = 0, DropEffectCopy = 1, DropEffectMove = 2 };
    enum : short { DragEnter = 0, DragLeave = 1, DragOver = 2 };

    explicit ZibPanel(QWidget* parent = nullptr, ZibPanelHost* host = nullptr);
    ~ZibPanel() override;

    // A new instance placed by a host: the values of a new control, its caption its name.
    void initNew(const QString& instanceName);

    void setHost(ZibPanelHost* host);
    ZibPanelHost* host() const;

    bool setPropertyById(int memberId, const QVariant& value);
    QVariant propertyById(int memberId) const;
    bool invokeById(int memberId);
    // The designer description of a member, or empty.
    static QString memberDescription(const char* name);
    // The value a saved layout leaves out for the property of that member id, which a new
    // instance holds, with this panel's ambient font; invalid for a handle, a method or an event.
    QVariant memberDefault(int memberId) const;

    QString caption() const;
    void setCaption(const QString& caption);
    CaptionAlignConstants captionAlign() const;
    void setCaptionAlign(CaptionAlignConstants align);
    std::uint32_t backColor() const;
    void setBackColor(std::uint32_t colour);
    std::uint32_t foreColor() const;
    void setForeColor(std::uint32_t colour);
    // A colour as a plain RGB value, as uic writes a form's colours.
    void setBackColor(const QColor& colour) { setBackColor(ColorValue(colour)); }
    void setForeColor(const QColor& colour) { setForeColor(ColorValue(colour)); }
    // The panel's own Enabled, kept apart from the effective state a disabled parent imposes.
    bool panelEnabled() const;
    void setPanelEnabled(bool enabled);

    // Whether the panel serves as a pop-up menu, as its host says: assistive technology then
    // presents it as one rather than as a plain pane. False until the host says so.
    bool popupMenu() const;
    void setPopupMenu(bool on);
    QFont panelFont() const;
    void setPanelFont(const QFont& font);
    frameBorderStyleConstants borderStyle() const;
    void setBorderStyle(frameBorderStyleConstants style);
    QImage picture() const;
    void setPicture(const QImage& picture);
    // The picture as Designer and uic hand it over.
    QPixmap picturePixmap() const;
    void setPicture(const QPixmap& picture);
    bool gradientBackColor() const;
    void setGradientBackColor(bool on);
    std::uint32_t gradientColorStart() const;
    void setGradientColorStart(std::uint32_t colour);
    std::uint32_t gradientColorEnd() const;
    void setGradientColorEnd(std::uint32_t colour);
    void setGradientColorStart(const QColor& colour) { setGradientColorStart(ColorValue(colour)); }
    void setGradientColorEnd(const QColor& colour) { setGradientColorEnd(ColorValue(colour)); }
    GradateSensConstant gradientSens() const;
    void setGradientSens(GradateSensConstant sens);
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    QString urlPicture() const;
    void setURLPicture(const QString& url);
    QPixmap mouseIcon() const;
    void setMouseIcon(const QPixmap& icon);
    MousePointerConstants mousePointer() const;
    void setMousePointer(short pointer);
    CaptionSensConstants captionSens() const;
    void setCaptionSens(CaptionSensConstants sens);
    std::uint32_t maskColor() const;
    void setMaskColor(std::uint32_t colour);
    void setMaskColor(const QColor& colour) { setMaskColor(ColorValue(colour)); }
    bool useMaskColor() const;
    void setUseMaskColor(bool on);
    OLEDropConstants oleDropMode() const;
    void setOLEDropMode(short mode);

    // The persistent drawing surface (the device context) and the window id.
    QImage& hdc();
    quintptr hdcValue() const;
    // The native window showing the panel (its top-level window's; 0 before that exists).
    // Asking does not make the panel a native window of its own.
    quintptr hWndValue() const;

    // Bounds on what the panel accepts from addresses, files, layouts and hosts.
    qint64 inputLimit(InputLimit limit) const;
    void setInputLimit(InputLimit limit, qint64 value);
    PanelLimits inputLimits() const
    {
        PanelLimits limits;
        limits.transferTimeoutMs = static_cast<int>(inputLimit(InputLimit::TransferTimeoutMs));
        limits.maxPictureBytes = inputLimit(InputLimit::MaxPictureBytes);
        limits.maxRedirects = static_cast<int>(inputLimit(InputLimit::MaxRedirects));
        limits.maxPictureSide = static_cast<int>(inputLimit(InputLimit::MaxPictureSide));
        limits.maxCursorSide = static_cast<int>(inputLimit(InputLimit::MaxCursorSide));
        limits.maxTextLength = static_cast<qsizetype>(inputLimit(InputLimit::MaxTextLength));
        return limits;
    }
    void setInputLimits(const PanelLimits& limits)
    {
        setInputLimit(InputLimit::TransferTimeoutMs, limits.transferTimeoutMs);
        setInputLimit(InputLimit::MaxPictureBytes, limits.maxPictureBytes);
        setInputLimit(InputLimit::MaxRedirects, limits.maxRedirects);
        setInputLimit(InputLimit::MaxPictureSide, limits.maxPictureSide);
        setInputLimit(InputLimit::MaxCursorSide, limits.maxCursorSide);
        setInputLimit(InputLimit::MaxTextLength, limits.maxTextLength);
    }
    // True while a picture is being fetched or decoded away from the user-interface thread.
    bool pictureLoading() const;
    // Why the last picture offered was not taken (one line), or empty.
    QString pictureError() const;

    // The access key of the caption's "&" markers, if any.
    std::optional<QChar> accessKey() const;

    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void ShowAboutBox();
    Q_INVOKABLE void OLEDrag();

    // Loads the properties in the member table's loading order; a key that cannot be read or
    // converted leaves its property as it was.
    void readProperties(const ZibPropertyBag& bag);
    // Saves in the member table's saving order, values equal to their defaults left out.
    void writeProperties(ZibPropertyBag& bag) const;

    // Sends every descendant a move notification and has it repaint, so children that draw
    // from their parent's look pick up the new one.
    void NotifyChildWindows();

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseDown(short* Button, short* Shift, float* X, float* Y);
    void MouseMove(short* Button, short* Shift, float* X, float* Y);
    void MouseUp(short* Button, short* Shift, float* X, float* Y);
    void OLECompleteDrag(int* Effect);
    void OLEDragDrop(const QMimeData** Data, int* Effect, short* Button, short* Shift, float* X, float* Y);
    void OLEDragOver(const QMimeData** Data, int* Effect, short* Button, short* Shift, float* X, float* Y, short* State);
    void OLEGiveFeedback(int* Effect, bool* DefaultCursors);
    void OLESetData(QMimeData** Data, short* DataFormat);
    void OLEStartDrag(QMimeData** Data, int* AllowedEffects);
    void KeyDown(short* KeyCode, short* Shift);
    void KeyPress(short* KeyAscii);
    void KeyUp(short* KeyCode, short* Shift);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ZibPanelPrivate;
    std::unique_ptr<ZibPanelPrivate> d;
};

} // namespace zibpanel
