/*
 * Builds every control of the main window at fixed pixel places in the large layout and records
 * their pointers in a FenPrinControls. BuildFenPrinControls fills one struct through five
 * builders, each writing its own group of fields: the title row and frame, the command column,
 * then the style, colour and infos menus. Small helpers create ZibBttn and ZibPanel widgets as
 * children of the window or of a panel, so the Qt parents own them and the struct only points at
 * them. The three menus start hidden at MenuLeft. menuItems and tooltips read the stored pointers,
 * so they are meant to be called after BuildFenPrinControls has filled them.
 */
#include "mainwindow/FenPrinControls.h"

#include "mainwindow/StyleMenu.h"
#include "settings/Preferences.h"

#include "widgets/DepthBarStyle.h"
#include "widgets/SliderKeys.h"

#include "widgets/CommandPictures.h"
#include "mainwindow/WindowLayouts.h"
#include "panel/ZibPanelFactory.h"

#include <QCoreApplication>

namespace orbivane {

// Looks the text up in the "FenPrin" translation context; Qt returns the source text itself when
// no translation is loaded for it.
QString FenPrinText(const char* source)
{
    return QCoreApplication::translate("FenPrin", source);
}

// QT_TRANSLATE_NOOP only marks the texts for extraction, so the array holds the French sources and
// buildColourMenu translates them when it captions the items; index i here pairs with the object
// name at the same index in buildColourMenu and with Presets[i].
const std::array<const char*, 8> PresetNames{
    QT_TRANSLATE_NOOP("FenPrin", "Bleu"),  QT_TRANSLATE_NOOP("FenPrin", "Cyanure"), QT_TRANSLATE_NOOP("FenPrin", "Gris"),
    QT_TRANSLATE_NOOP("FenPrin", "Jaune"), QT_TRANSLATE_NOOP("FenPrin", "Mauve"),   QT_TRANSLATE_NOOP("FenPrin", "Orange"),
    QT_TRANSLATE_NOOP("FenPrin", "Rouge"), QT_TRANSLATE_NOOP("FenPrin", "Vert")};

namespace {

// The parent given to the constructor owns the button; the caption defaults to empty, which the
// frame pieces and picture commands keep.
ZibBttn* button(QWidget* parent, const char* name, QRect place, ZibBttn::Look look, const QString& caption = {})
{
    auto* b = new ZibBttn(parent, look);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setCaption(caption);
    return b;
}

// A gradient button set as decorative, used for the bands that frame the maze area.
ZibBttn* framePiece(QWidget* parent, const char* name, QRect place)
{
    ZibBttn* piece = button(parent, name, place, ZibBttn::Look::Gradient);
    piece->setDecorative(true);
    return piece;
}

// A 40 by 32 picture button at the left edge of its parent; the other pictures are named by
// suffixes, so "erase" also loads "erase-hover" and, when hasDisabledLook is set,
// "erase-disabled".
ZibBttn* command(QWidget* parent, const char* name, int y, const QString& picture, bool hasDisabledLook = false)
{
    ZibBttn* b = button(parent, name, QRect(0, y, 40, 32), ZibBttn::Look::Picture);
    b->setPicture(CommandPicture(picture));
    b->setHoverPicture(CommandPicture(picture + QStringLiteral("-hover")));
    if (hasDisabledLook)
        b->setDisabledPicture(CommandPicture(picture + QStringLiteral("-disabled")));
    return b;
}

// The captions are French texts marked for translation, shown in the user's language.
ZibBttn* item(QWidget* menu, const char* name, int x, int y, int width, const char* caption)
{
    // Menu items are 17 pixels high; their caption is translated here in the FenPrin context.
    return button(menu, name, QRect(x, y, width, 17), ZibBttn::Look::MenuItem, FenPrinText(caption));
}

// The panel library makes the control from its type name; the static_cast relies on the factory
// returning a ZibPanel for ZibPanel::TypeName.
zibpanel::ZibPanel* panel(QWidget& window, const char* name, QRect place, zibpanel::ZibPanelHost* host)
{
    QWidget* created = zibpanel::CreateControl(QString::fromLatin1(zibpanel::ZibPanel::TypeName), &window,
                                               QString::fromLatin1(name), host);
    auto* p = static_cast<zibpanel::ZibPanel*>(created);
    p->setGeometry(place);
    p->setGradientBackColor(true);
    p->setBorderStyle(zibpanel::Raised);
    return p;
}

// Menus share one look: placed at MenuLeft on the window's top edge, a bold 8-point Verdana
// caption, vertical captions centred down the left side and horizontal ones at the top left.
zibpanel::ZibPanel* menu(QWidget& window, const char* name, QSize size, const char* caption, bool verticalCaption,
                         zibpanel::ZibPanelHost* host)
{
    zibpanel::ZibPanel* p = panel(window, name, QRect(QPoint(MenuLeft, 0), size), host);
    p->setCaption(FenPrinText(caption));
    QFont font(QStringLiteral("Verdana"), 8);
    font.setBold(true);
    p->setPanelFont(font);
    p->setCaptionSens(verticalCaption ? zibpanel::CaptionVertical : zibpanel::CaptionHorizontal);
    p->setCaptionAlign(verticalCaption ? zibpanel::CaptionLeftMiddle : zibpanel::CaptionLeftTop);
    p->setPopupMenu(true);
    // Hidden from the start; the window shows a menu when its command is used.
    p->hide();
    return p;
}

// The title row spans 1000 pixels: the move bar takes 0 to 960, then the two 20-pixel buttons at
// 960 and 980. Below it the frame closes the area: Forme3 under the title, Forme1 and Forme4 down
// the sides from 42 to 352, Forme5 under Forme4, and the two 21-pixel bands Forme7 and Forme6 at
// the bottom ending at 750.
void buildTitleAndFrame(QWidget& window, FenPrinControls& c)
{
    c.CmdDeplaceFen = button(&window, "CmdDeplaceFen", QRect(0, 0, 960, 21), ZibBttn::Look::Gradient);
    // Dragging this bar moves the frameless window.
    c.CmdDeplaceFen->setMovePointer(true);
    c.CmdReduire = button(&window, "CmdReduire", QRect(960, 0, 20, 21), ZibBttn::Look::Gradient, QStringLiteral("-"));
    c.CmdFermer = button(&window, "CmdFermer", QRect(980, 0, 20, 21), ZibBttn::Look::Gradient, QStringLiteral("x"));
    c.Forme3 = framePiece(&window, "Forme3", QRect(0, 21, 1000, 21));
    c.Forme1 = framePiece(&window, "Forme1", QRect(0, 42, 40, 310));
    c.Forme4 = framePiece(&window, "Forme4", QRect(960, 42, 40, 310));
    c.Forme5 = framePiece(&window, "Forme5", QRect(960, 352, 40, 357));
    c.Forme7 = framePiece(&window, "Forme7", QRect(0, 708, 1000, 21));
    c.Forme6 = framePiece(&window, "Forme6", QRect(0, 729, 1000, 21));
}

void buildCommandColumn(QWidget& window, FenPrinControls& c, zibpanel::ZibPanelHost* host)
{
    // The column panel starts at y 352, where Forme1 ends, and is as tall as Forme5 on the right;
    // the controls below are placed in its own coordinates.
    c.Forme2 = panel(window, "Forme2", QRect(0, 352, 40, 357), host);
    // Unlike the menus, the column shows no caption.
    c.Forme2->setCaption(QString());
    QWidget* column = c.Forme2;
    c.CmdNouveau = command(column, "CmdNouveau", 0, QStringLiteral("new"));
    c.CmdEffacer = command(column, "CmdEffacer", 33, QStringLiteral("erase"), true);
    c.CmdSolution = command(column, "CmdSolution", 66, QStringLiteral("solution"), true);
    c.CmdCoulLaby = command(column, "CmdCoulLaby", 99, QStringLiteral("mazecolour"));
    c.CmdParam = command(column, "CmdParam", 133, QStringLiteral("parameters"));
    c.CmdStyle = command(column, "CmdStyle", 165, QStringLiteral("style"));
    // The sound button starts with the sound-on picture.
    c.CmdSons = command(column, "CmdSons", 198, QStringLiteral("soundon"));
    // The sound button keeps its two pictures; Picture shows one of them.
    c.CmdSons->setDownPicture(CommandPicture(QStringLiteral("soundon")));
    c.CmdSons->setDisabledPicture(CommandPicture(QStringLiteral("soundoff")));
    c.VScroll1 = new QScrollBar(Qt::Vertical, column);
    c.VScroll1->setObjectName(QStringLiteral("VScroll1"));
    c.VScroll1->setAccessibleName(FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "profondeur de champ")));
    c.VScroll1->setGeometry(8, 236, 25, 50);
    // The depth range comes from the stored preference's limits, cut to whole numbers by the cast.
    const PreferenceRange depth = Preferences::range(Setting::Perspective);
    c.VScroll1->setRange(static_cast<int>(depth.minimum), static_cast<int>(depth.maximum));
    c.VScroll1->setSingleStep(1);
    c.VScroll1->setPageStep(5);
    // QScrollBar clamps this value into the range set just above.
    c.VScroll1->setValue(45); // the design position
    // Without tracking, the bar reports a new value only when the drag is released, not at each
    // step of it.
    c.VScroll1->setTracking(false);
    // Taking no focus keeps the keyboard with the maze walk; the keys of the bar come through
    // SliderKeys instead.
    c.VScroll1->setFocusPolicy(Qt::NoFocus);
    // A widget does not own the style it is given: the window does, and outlives the bar.
    auto* barStyle = new DepthBarStyle;
    barStyle->setParent(&window);
    c.VScroll1->setStyle(barStyle);
    new SliderKeys(*c.VScroll1);
    c.CmdApropos = command(column, "CmdApropos", 291, QStringLiteral("information"));
    c.CmdAide = command(column, "CmdAide", 324, QStringLiteral("help"));
}

void buildStyleMenu(QWidget& window, FenPrinControls& c, zibpanel::ZibPanelHost* host)
{
    // A 189 by 61 menu with a horizontal caption above its items.
    c.PopUpStyle = menu(window, "PopUpStyle", QSize(189, 61), QT_TRANSLATE_NOOP("FenPrin", "Style du labyrinthe"), false, host);
    // One item per style, captioned by its kit, 16 pixels apart.
    for (std::size_t i = 0; i < c.CmdStyleItem.size(); ++i) {
        // Object names count from zero: "CmdStyleItem0", "CmdStyleItem1".
        const QByteArray name = "CmdStyleItem" + QByteArray::number(static_cast<int>(i));
        // Each item's caption is the caption of the kit at the same index; name and caption live
        // until the end of the iteration, so their constData pointers stay valid while item uses
        // them.
        const QByteArray caption = StyleMenu::caption(StyleMenu::kitAt(i)).toUtf8();
        // Item i sits at y 20 + 16 × i, so the two items are at 20 and 36.
        c.CmdStyleItem[i] = item(c.PopUpStyle, name.constData(), 36, 20 + 16 * static_cast<int>(i), 145, caption.constData());
        // Checkable, so the window can tick the style in use.
        c.CmdStyleItem[i]->setCheckable(true);
    }
}

void buildColourMenu(QWidget& window, FenPrinControls& c, zibpanel::ZibPanelHost* host)
{
    // A 149 by 165 menu with its caption running down the left side, which is why the items start
    // at x 28.
    c.PopUpCoulLab = menu(window, "PopUpCoulLab", QSize(149, 165), QT_TRANSLATE_NOOP("FenPrin", "Couleur du labyrinthe"), true, host);
    static constexpr std::array<const char*, 8> names{"CmdBleu",  "CmdCyanure", "CmdGris",  "CmdJaune",
                                                      "CmdMauve", "CmdOrange",  "CmdRouge", "CmdVert"};
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // Preset i sits at y 4 + 16 × i, from 4 for Bleu to 116 for Vert; the separator follows at
        // 136 and the close item at 140.
        c.Presets[i] = item(c.PopUpCoulLab, names[i], 28, 4 + 16 * static_cast<int>(i), 113, PresetNames[i]);
        c.Presets[i]->setCheckable(true);
    }
    c.Line4 = new SeparatorLine(c.PopUpCoulLab, 20, 136, 141);
    c.CmdFerMnuCoulLab = item(c.PopUpCoulLab, "CmdFerMnuCoulLab", 28, 140, 113, QT_TRANSLATE_NOOP("FenPrin", "Fermer le menu"));
}

void buildInfosMenu(QWidget& window, FenPrinControls& c, zibpanel::ZibPanelHost* host)
{
    // The infos menu is 217 by 261; its items are 189 wide at x 20 and step by 16 pixels, with
    // separators at 24, 176 and 232 splitting the about item, the colour settings, the window
    // options and the close item.
    c.PopUpInfos = menu(window, "PopUpInfos", QSize(217, 261), QT_TRANSLATE_NOOP("FenPrin", "Configuration des couleurs, etc."), true, host);
    QWidget* m = c.PopUpInfos;
    c.CmdApropos2 = item(m, "CmdApropos2", 20, 4, 189, QT_TRANSLATE_NOOP("FenPrin", "A propos..."));
    c.Line1 = new SeparatorLine(m, 20, 24, 208);
    // A small 7-point heading over the colour items; adjustSize fits the label to its translated
    // text.
    c.LblChangerCoul = new QLabel(FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "[COULEURS]")), m);
    c.LblChangerCoul->setObjectName(QStringLiteral("LblChangerCoul"));
    c.LblChangerCoul->move(116, 28);
    c.LblChangerCoul->setFont(QFont(QStringLiteral("Verdana"), 7));
    c.LblChangerCoul->adjustSize();
    c.CmdCoulDeb = item(m, "CmdCoulDeb", 20, 44, 189, QT_TRANSLATE_NOOP("FenPrin", "Début du dégradé"));
    c.CmdCoulFin = item(m, "CmdCoulFin", 20, 60, 189, QT_TRANSLATE_NOOP("FenPrin", "Fin du dégradé"));
    c.CmdCoulTxt = item(m, "CmdCoulTxt", 20, 76, 189, QT_TRANSLATE_NOOP("FenPrin", "Texte des boutons"));
    c.CmdLumiere = item(m, "CmdLumiere", 20, 92, 189, QT_TRANSLATE_NOOP("FenPrin", "Lumière des boutons"));
    c.CmdAutrTxt = item(m, "CmdAutrTxt", 20, 108, 189, QT_TRANSLATE_NOOP("FenPrin", "Autres textes"));
    c.CmdCoulFondFen = item(m, "CmdCoulFondFen", 20, 124, 189, QT_TRANSLATE_NOOP("FenPrin", "Fond des fenêtres"));
    c.CmdCoulVisu = item(m, "CmdCoulVisu", 20, 140, 189, QT_TRANSLATE_NOOP("FenPrin", "Visualisation, dossiers, etc."));
    c.CmdReset = item(m, "CmdReset", 20, 156, 189, QT_TRANSLATE_NOOP("FenPrin", "Réinitialiser les couleurs"));
    c.Line2 = new SeparatorLine(m, 20, 176, 208);
    // This caption names the large size only until the stored size is applied, which replaces it
    // with the size the next press switches to.
    c.CmdChangeTaille = item(m, "CmdChangeTaille", 20, 180, 189, QT_TRANSLATE_NOOP("FenPrin", "Fenêtre en 1024x768"));
    c.CmdBulAide = item(m, "CmdBulAide", 20, 196, 189, QT_TRANSLATE_NOOP("FenPrin", "Affichage des info-bulles"));
    // Checkable, so it can show whether tooltips are on.
    c.CmdBulAide->setCheckable(true);
    c.CmdSupprCle = item(m, "CmdSupprCle", 20, 212, 189, QT_TRANSLATE_NOOP("FenPrin", "Désinstallation"));
    c.Line3 = new SeparatorLine(m, 20, 232, 208);
    c.CmdFerMnu = item(m, "CmdFerMnu", 20, 236, 189, QT_TRANSLATE_NOOP("FenPrin", "Fermer le menu"));
}

} // namespace

// Gives 24 pointers: the 13 infos items in the listed order (not their order on screen, CmdLumiere
// comes before CmdCoulTxt), the 8 presets, the colour menu's close item, then the 2 style items.
// Entries are null if the controls have not been built.
std::vector<ZibBttn*> FenPrinControls::menuItems() const
{
    std::vector<ZibBttn*> items{CmdApropos2, CmdCoulDeb,  CmdCoulFin,      CmdLumiere, CmdCoulTxt,
                                CmdAutrTxt,  CmdCoulFondFen, CmdCoulVisu, CmdReset,   CmdChangeTaille,
                                CmdBulAide,  CmdSupprCle, CmdFerMnu};
    items.insert(items.end(), Presets.begin(), Presets.end());
    items.push_back(CmdFerMnuCoulLab);
    items.insert(items.end(), CmdStyleItem.begin(), CmdStyleItem.end());
    return items;
}

// The texts are translated on each call, so calling it again after a language change gives the new
// texts.
std::vector<std::pair<ZibBttn*, QString>> FenPrinControls::tooltips() const
{
    return {
        {CmdDeplaceFen, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Déplacement de la fenêtre"))},
        {CmdReduire, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Réduire"))},
        {CmdFermer, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Fermer"))},
        {CmdNouveau, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Dessiner un nouveau labyrinthe"))},
        {CmdEffacer, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Effacer le parcours"))},
        {CmdSolution, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Solution"))},
        {CmdCoulLaby, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Choix de la couleur du labyrinthe"))},
        {CmdParam, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Réglage des paramètres"))},
        {CmdStyle, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Style du labyrinthe"))},
        {CmdSons, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Sons (avec ou sans)"))},
        {CmdApropos, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "A propos de Orbivane - Changer les couleurs - Etc."))},
        {CmdAide, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Quelques informations..."))},
    };
}

// Qt stacks later siblings above earlier ones, so the menus, built last, lie over the frame and
// the column. The struct is returned by value: only the pointers are copied, the widgets stay
// children of the window.
FenPrinControls BuildFenPrinControls(QWidget& window, zibpanel::ZibPanelHost* panelHost)
{
    FenPrinControls c;
    buildTitleAndFrame(window, c);
    buildCommandColumn(window, c, panelHost);
    buildStyleMenu(window, c, panelHost);
    buildColourMenu(window, c, panelHost);
    buildInfosMenu(window, c, panelHost);
    return c;
}

} // namespace orbivane
