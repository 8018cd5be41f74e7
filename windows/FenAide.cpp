/*
 * Builds the help window: a seven-piece frame with a close button around a read-only plain text
 * box. The box holds the five paragraphs. Each paragraph is given two leading spaces and its own
 * count of trailing spaces, and the paragraphs are joined with line breaks. The roles are filled
 * across the constructor and applied once the box is in them. Showing the window puts the keyboard
 * focus in the box.
 */
#include "windows/FenAide.h"

#include "widgets/ScrollBarNames.h"
#include "widgets/Twips.h"

#include <QCoreApplication>

#include <array>

namespace orbivane {

namespace {

constexpr QSize WindowSize(392, 232);

struct Paragraph {
    const char* text;
    // The spaces added after the paragraph's text; the last paragraph has none.
    int trailingSpaces;
};

constexpr std::array<Paragraph, 5> Paragraphs{{
    {QT_TRANSLATE_NOOP("FenAide", "En style \"Classique\" utilisez les touches fléchées pour sortir du labyrinthe."), 17},
    {QT_TRANSLATE_NOOP("FenAide", "En style \"Nid d'abeilles\" utilisez les touches du pavé numérique : 1 - 2 - 3 - 7 - 8 - 9 pour sortir du "
     "labyrinthe (ou les touches Début,  PageHaut, Fin,  PageBas, Haut et Bas)."),
     51},
    {QT_TRANSLATE_NOOP("FenAide", "La barre d'ascenseur sous le bouton des sons permet de faire varier la profondeur de champ."), 61},
    {QT_TRANSLATE_NOOP("FenAide", "En faisant varier cette profondeur et en jouant sur l'épaisseur des troënes, leur hauteur et la largeur du "
     "passage on augmente ou on diminue la difficulté de résolution du labyrinthe."),
     35},
    {QT_TRANSLATE_NOOP("FenAide", "A la première exécution du logiciel la fenêtre est configurée pour s'ajuster à la résolution 800x600. Dans le "
     "menu \"Apropos (...) Etc.\" vous pouvez changer pour une adaptation de la fenêtre à la résolution 1024x768."),
     0},
}};

QString translated(const char* source)
{
    return QCoreApplication::translate("FenAide", source);
}

QString paragraph(const Paragraph& p)
{
    // Example: the third paragraph becomes two spaces, then its translated text, then 61 spaces.
    return QStringLiteral("  ") + translated(p.text) + QString(p.trailingSpaces, QLatin1Char(' '));
}

} // namespace

FenAide::FenAide(QWidget& owner, const General& general)
    : FramedWindow(owner, general, "FenAide", WindowSize, translated(QT_TRANSLATE_NOOP("FenAide", "Orbivane - Aide")))
{
    setWindowTitle(translated(QT_TRANSLATE_NOOP("FenAide", "Aide")));
    CmdFermer_ = addCloseButton();
    ColourRoles roles;
    roles.windowButtons = {CmdFermer_};
    // The close button is named among the window buttons before the frame pieces are added to the
    // same roles.
    addSevenPieceFrame(roles);

    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setGeometry(TwipsRect(600, 615, 4680, 2235));
    QFont font(QStringLiteral("Verdana"), 9);
    font.setBold(true);
    Text1_->setFont(font);
    Text1_->setReadOnly(true);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The title was set just above, so the box is named by the translated "Aide".
    Text1_->setAccessibleName(windowTitle());
    NameScrollBars(*Text1_);
    roles.texts = {Text1_};
    roles.displays = {Text1_};
    // Applied only now that the text box has joined the texts and displays roles.
    applyColours(roles);

    // Each paragraph keeps its trailing spaces and ends with a line break, since the box
    // does not wrap trailing spaces onto the next line.
    QStringList lines;
    for (const Paragraph& p : Paragraphs)
        lines << paragraph(p);
    // The breaks come from join, one between each pair of paragraphs.
    Text1_->setPlainText(lines.join(QLatin1Char('\n')));
}

void FenAide::showEvent(QShowEvent* event)
{
    // The base handles the show first, and the focus is moved after it.
    FramedWindow::showEvent(event);
    Text1_->setFocus(); // the keyboard scrolls the text at once
}

} // namespace orbivane
