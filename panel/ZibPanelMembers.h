#pragma once

#include "ZibPanel.h"

#include <QFont>
#include <QVariant>

#include <cstdint>
#include <span>

namespace zibpanel {

// What a member of the panel's interface is; for a property, the kind of value it holds,
// which also says how a saved layout keeps it.
enum class MemberType : std::uint8_t {
    Colour,  // a 32-bit colour value
    Flag,    // a boolean
    Number,  // a 16-bit number or enumeration
    Text,    // a string, empty by default
    Font,    // the host's ambient font by default
    Picture, // an image, none by default
    Icon,    // a mouse pointer picture, none by default
    Handle,  // a read-only handle: it has no default and no layout keeps it
    Method,
    Event,
};

// How loading a layout applies a property's value.
enum class LoadedBy : std::uint8_t {
    Storing, // kept without a repaint or a word to the host: it shows at the next paint
    Setter,  // through the property's setter, which repaints and tells the host
};

// One member of the panel's interface, as a row of the panel's member table.
struct ZibPanelMember {
    int id;                  // the member id a host calls it by; for an event, its event id
    const char* name;        // also a property's key in a saved layout
    MemberType type;
    long long defaultNumber; // the default of a Colour, Flag or Number property
    int loadStep;            // its place when a layout is loaded, from 1; 0 when layouts do not keep it
    LoadedBy loadedBy;
    int saveStep;            // its place when a layout is saved, from 1; 0 when layouts do not keep it
    const char* description; // for designers; null when it has none

    bool isProperty() const { return type != MemberType::Method && type != MemberType::Event; }
    // The key a saved layout keeps the property under, or null when layouts do not keep it.
    const char* persistedKey() const { return saveStep > 0 ? name : nullptr; }
    // The value a saved layout leaves out, which is also the value of a new instance (but for
    // its caption, the instance's name); invalid for a handle, a method or an event.
    QVariant defaultValue(const QFont& ambientFont) const;
};

namespace detail {

// A handle, method or event: saved layouts do not keep it.
constexpr ZibPanelMember notKept(int id, const char* name, MemberType type, const char* description = nullptr)
{
    return {id, name, type, 0, 0, LoadedBy::Storing, 0, description};
}

} // namespace detail

// Every member of the panel: its properties and methods in the order of its interface, then
// its events by event id. Persistence, the designer descriptions and the member ids all come
// from here; the panel's Q_PROPERTY lines, signals and MemberId names follow it. Each row: the
// member id, the name, the type, the default of a colour, flag or number, the place in the
// loading order and how the value is applied, the place in the saving order, and the
// description for designers. Kept out of the library's interface, so that a row can change
// without hosts noticing.
inline std::span<const ZibPanelMember> ZibPanelMembers()
{
    using enum MemberType;
    using enum LoadedBy;
    static constexpr ZibPanelMember Members[] = {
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
        detail::notKept(ZibPanel::IdHdc, "hdc", Handle,
                "Renvoie un descripteur (issu de Microsoft Windows) vers le contexte du périphérique de l'objet."),
        detail::notKept(ZibPanel::IdHWnd, "hWnd", Handle,
                "Renvoie un descripteur (issu de Microsoft Windows) vers une fenêtre d'objet."),
        {ZibPanel::IdToolTipText, "ToolTipText", Text, 0, 16, Setter, 13,
         "Renvoie ou définit le texte de l'info-bulle qui s'affiche lorsque la souris est placée sur le contrôle."},
        detail::notKept(ZibPanel::IdShowAboutBox, "ShowAboutBox", Method, "Affiche la boite de dialogue À propos de."),
        {ZibPanel::IdURLPicture, "URLPicture", Text, 0, 3, Setter, 14,
         "Renvoie ou définit l'adresse URL de l'image à télécharger dans la propriété Picture.."},
        {ZibPanel::IdMouseIcon, "MouseIcon", Icon, 0, 18, Setter, 15,
         "Définit une icône de souris personnalisée."},
        {ZibPanel::IdMousePointer, "MousePointer", Number, 0, 19, Setter, 16,
         "Renvoie ou définit le type de pointeur de souris affiché lorsqu'il recouvre une partie de l'objet."},
        detail::notKept(ZibPanel::IdRefresh, "Refresh", Method),
        {ZibPanel::IdCaptionSens, "CaptionSens", Number, CaptionHorizontal, 20, Storing, 17,
         "Renvoie ou définit le sens du texte dans le contrôle. Le sens vertical ne fonctionne qu'avec les polices TrueType."},
        {ZibPanel::IdMaskColor, "MaskColor", Colour, 0xC0C0C0, 1, Storing, 18,
         "Renvoie ou définit la couleur spécifiant les zones transparentes dans le MaskPicture."},
        {ZibPanel::IdUseMaskColor, "UseMaskColor", Flag, true, 2, Storing, 19,
         "Renvoie ou définit si la couleur de MaskColor est utilisée comme masque, c'est-à-dire pour rendre des zones transparentes."},
        detail::notKept(ZibPanel::IdOLEDrag, "OLEDrag", Method,
                "Initie un événement OLE glisser-déplacer avec comme source le contrôle donné."),
        {ZibPanel::IdOLEDropMode, "OLEDropMode", Number, 0, 17, Setter, 20,
         "Renvoie ou définit si cet objet peut agir comme une cible OLE de glisser-déplacer."},
        detail::notKept(1, "Click", Event),
        detail::notKept(2, "DblClick", Event),
        detail::notKept(3, "MouseDown", Event),
        detail::notKept(4, "MouseMove", Event),
        detail::notKept(5, "MouseUp", Event),
        detail::notKept(6, "OLECompleteDrag", Event,
                "Survient au contrôle source d'une opération de glisser-déplacer OLE après la fin ou l'annulation d'un glisser-déplacer manuel ou automatique."),
        detail::notKept(7, "OLEDragDrop", Event,
                "Survient lorsque des données sont lâchées sur un contrôle via une opération de glisser-déplacer OLE, alors que OLEDropMode est défini sur manuel."),
        detail::notKept(8, "OLEDragOver", Event,
                "Survient lorsque la souris est déplacée sur le contrôle au cours d'une opération de glisser-déplacer OLE, si sa propriété OLEDropMode est définie sur manuelle."),
        detail::notKept(9, "OLEGiveFeedback", Event,
                "Survient au contrôle source d'une opération de glisser-déplacer OLE lorsque le curseur de la souris doit être modifié."),
        detail::notKept(10, "OLESetData", Event,
                "Survient au contrôle source d'une opération de glisser-déplacer OLE lorsque la cible demande des données qui n'étaient pas fournies au DataObject durant l'événement OLEDragStart."),
        detail::notKept(11, "OLEStartDrag", Event,
                "Survient lorsqu'une opération de glisser-déplacer OLE est initialisée manuellement ou automatiquement."),
        detail::notKept(12, "KeyDown", Event),
        detail::notKept(13, "KeyPress", Event),
        detail::notKept(14, "KeyUp", Event),
    };
    return Members;
}

} // namespace zibpanel
