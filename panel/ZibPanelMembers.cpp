#include "ZibPanelMembers.h"

#include "ZibPanel.h"

#include <QImage>
#include <QPixmap>

namespace zibpanel {

namespace {

using enum MemberType;
using enum LoadedBy;

// A handle, method or event: saved layouts do not keep it.
constexpr ZibPanelMember notKept(int id, const char* name, MemberType type, const char* description = nullptr)
{
    return {id, name, type, 0, 0, Storing, 0, description};
}

// Each property's row: the member id, the name, the type, the default of a colour, flag or
// number, the place in the loading order and how the value is applied, the place in the
// saving order, and the description for designers.
constexpr ZibPanelMember Members[] = {
    {ZibPanel::IdCaption, "Caption", Text, 0, 10, Storing, 6,
     "Renvoie ou définit le texte affiché dans le contrôle."},
    {ZibPanel::IdCaptionAlign, "CaptionAlign", Number, CaptionLeftTop, 11, Storing, 7,
     "Renvoie ou définit la position du texte affiché dans le contrôle."},
    {ZibPanel::IdBackColor, "BackColor", Colour, 0x8000000F, 5, Setter, 1,
     "Renvoie ou définit la couleur de fond du contrôle."},
    {ZibPanel::IdForeColor, "ForeColor", Colour, 0, 6, Setter, 2,
     "Renvoie ou définit la couleur du texte affiché par le contrôle."},
    {ZibPanel::IdEnabled, "Enabled", Flag, true, 7, Setter, 3,
     "Renvoie ou définit si le contrôle répond aux actions de l'utilisateur.Un texte vertical (CaptionSens = CaptionVertical) n'est jamais affiché grisé."},
    {ZibPanel::IdFont, "Font", Font, 0, 8, Setter, 4,
     "Renvoie ou définit le style de police utilisé par le contrôle."},
    {ZibPanel::IdBorderStyle, "BorderStyle", Number, Raised, 9, Storing, 5,
     "Renvoie ou définit le style de bordure du contrôle."},
    {ZibPanel::IdPicture, "Picture", Picture, 0, 4, Setter, 8,
     "Renvoie ou définit un graphisme à afficher dans un contrôle."},
    {ZibPanel::IdGradientBackColor, "GradientBackColor", Flag, false, 12, Storing, 9,
     "Renvoie ou définit si le contrôle affiche un dégradé de couleur."},
    {ZibPanel::IdGradientColorStart, "GradientColorStart", Colour, 0x808080, 13, Storing, 10,
     "Renvoie ou définit la couleur de début du dégradé."},
    {ZibPanel::IdGradientColorEnd, "GradientColorEnd", Colour, 0xE0E0E0, 14, Storing, 11,
     "Renvoie ou définit la couleur de fin du dégradé."},
    {ZibPanel::IdGradientSens, "GradientSens", Number, Horizontal, 15, Storing, 12,
     "Renvoie ou définit le sens du dégradé."},
    notKept(ZibPanel::IdHdc, "hdc", Handle,
            "Renvoie un descripteur (issu de Microsoft Windows) vers le contexte du périphérique de l'objet."),
    notKept(ZibPanel::IdHWnd, "hWnd", Handle,
            "Renvoie un descripteur (issu de Microsoft Windows) vers une fenêtre d'objet."),
    {ZibPanel::IdToolTipText, "ToolTipText", Text, 0, 16, Setter, 13,
     "Renvoie ou définit le texte de l'info-bulle qui s'affiche lorsque la souris est placée sur le contrôle."},
    notKept(ZibPanel::IdShowAboutBox, "ShowAboutBox", Method, "Affiche la boite de dialogue À propos de."),
    {ZibPanel::IdURLPicture, "URLPicture", Text, 0, 3, Setter, 14,
     "Renvoie ou définit l'adresse URL de l'image à télécharger dans la propriété Picture.."},
    {ZibPanel::IdMouseIcon, "MouseIcon", Icon, 0, 18, Setter, 15,
     "Définit une icône de souris personnalisée."},
    {ZibPanel::IdMousePointer, "MousePointer", Number, 0, 19, Setter, 16,
     "Renvoie ou définit le type de pointeur de souris affiché lorsqu'il recouvre une partie de l'objet."},
    notKept(ZibPanel::IdRefresh, "Refresh", Method),
    {ZibPanel::IdCaptionSens, "CaptionSens", Number, CaptionHorizontal, 20, Storing, 17,
     "Renvoie ou définit le sens du texte dans le contrôle. Le sens vertical ne fonctionne qu'avec les polices TrueType."},
    {ZibPanel::IdMaskColor, "MaskColor", Colour, 0xC0C0C0, 1, Storing, 18,
     "Renvoie ou définit la couleur spécifiant les zones transparentes dans le MaskPicture."},
    {ZibPanel::IdUseMaskColor, "UseMaskColor", Flag, true, 2, Storing, 19,
     "Renvoie ou définit si la couleur de MaskColor est utilisée comme masque, c'est-à-dire pour rendre des zones transparentes."},
    notKept(ZibPanel::IdOLEDrag, "OLEDrag", Method,
            "Initie un événement OLE glisser-déplacer avec comme source le contrôle donné."),
    {ZibPanel::IdOLEDropMode, "OLEDropMode", Number, 0, 17, Setter, 20,
     "Renvoie ou définit si cet objet peut agir comme une cible OLE de glisser-déplacer."},
    notKept(1, "Click", Event),
    notKept(2, "DblClick", Event),
    notKept(3, "MouseDown", Event),
    notKept(4, "MouseMove", Event),
    notKept(5, "MouseUp", Event),
    notKept(6, "OLECompleteDrag", Event,
            "Survient au contrôle source d'une opération de glisser-déplacer OLE après la fin ou l'annulation d'un glisser-déplacer manuel ou automatique."),
    notKept(7, "OLEDragDrop", Event,
            "Survient lorsque des données sont lâchées sur un contrôle via une opération de glisser-déplacer OLE, alors que OLEDropMode est défini sur manuel."),
    notKept(8, "OLEDragOver", Event,
            "Survient lorsque la souris est déplacée sur le contrôle au cours d'une opération de glisser-déplacer OLE, si sa propriété OLEDropMode est définie sur manuelle."),
    notKept(9, "OLEGiveFeedback", Event,
            "Survient au contrôle source d'une opération de glisser-déplacer OLE lorsque le curseur de la souris doit être modifié."),
    notKept(10, "OLESetData", Event,
            "Survient au contrôle source d'une opération de glisser-déplacer OLE lorsque la cible demande des données qui n'étaient pas fournies au DataObject durant l'événement OLEDragStart."),
    notKept(11, "OLEStartDrag", Event,
            "Survient lorsqu'une opération de glisser-déplacer OLE est initialisée manuellement ou automatiquement."),
    notKept(12, "KeyDown", Event),
    notKept(13, "KeyPress", Event),
    notKept(14, "KeyUp", Event),
};

} // namespace

QVariant ZibPanelMember::defaultValue(const QFont& ambientFont) const
{
    switch (type) {
    case Colour:
        return QVariant::fromValue(static_cast<std::uint32_t>(defaultNumber));
    case Flag:
        return QVariant(defaultNumber != 0);
    case Number:
        return QVariant::fromValue(static_cast<short>(defaultNumber));
    case Text:
        return QVariant(QString());
    case Font:
        return QVariant::fromValue(ambientFont);
    case Picture:
        return QVariant::fromValue(QImage());
    case Icon:
        return QVariant::fromValue(QPixmap());
    case Handle:
    case Method:
    case Event:
        break;
    }
    return {};
}

std::span<const ZibPanelMember> ZibPanelMembers()
{
    return Members;
}

} // namespace zibpanel
