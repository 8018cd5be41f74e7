/*
 * Turns the problem found by a maze-code reading into a translated message, and reads codes from a
 * QString by cutting the text short and handing it to the std::string reader. Grid and style
 * messages are built from the style kits, so they list the styles and grid limits the code
 * accepts. Readings that succeed and empty texts give no message.
 */
#include "mainwindow/MazeCodeMessages.h"

#include "game/StyleKits.h"
#include "mainwindow/StyleMenu.h"
#include "maze/GridSizing.h"

#include <QCoreApplication>

namespace orbivane {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("MazeCodeMessages", text);
}

QString caption(const StyleKit& kit)
{
    // The same caption the style menu shows for the kit.
    return StyleMenu::caption(kit);
}

// "C (Classique) ou N (Nid d'abeilles)".
QString styleChoices()
{
    QStringList choices;
    // Each kit gives its stored letter and caption; sorting the entries makes their order
    // independent of AllKits, and the translated " ou " goes between every two of them.
    for (const StyleKit* kit : AllKits())
        choices << QStringLiteral("%1 (%2)").arg(QString(QLatin1Char(kit->storedLetter())), caption(*kit));
    choices.sort();
    return choices.join(translated(QT_TRANSLATE_NOOP("MazeCodeMessages", " ou ")));
}

QString gridText(MazeStyle style)
{
    // The message quotes the style's playable column and row limits, min to max for each.
    const GridRange range = PlayableGrid(style);
    const QString text = translated(QT_TRANSLATE_NOOP("MazeCodeMessages", "Une grille %1 a de %2 à %3 colonnes et de %4 à %5 lignes"))
                             .arg(caption(KitFor(style)))
                             .arg(range.MinCols)
                             .arg(range.MaxCols)
                             .arg(range.MinRows)
                             .arg(range.MaxRows);
    // When the column count just above the minimum is refused, the message adds that the style
    // takes odd column counts.
    if (!GridDims::acceptsCols(style, range.MinCols + 1))
        return text + translated(QT_TRANSLATE_NOOP("MazeCodeMessages", ", en nombre impair de colonnes"));
    return text;
}

} // namespace

QString MazeCodeProblemText(const MazeCodeReading& reading)
{
    switch (reading.problem) {
    case MazeCodeProblem::None:
    // A code read without problem and an empty text both give no message; the caller chooses what
    // to show.
    case MazeCodeProblem::Empty:
        return {};
    case MazeCodeProblem::TooLong:
        return translated(QT_TRANSLATE_NOOP("MazeCodeMessages", "Un code a au plus %1 caractères")).arg(MaxMazeCodeChars);
    case MazeCodeProblem::Form:
        return translated(QT_TRANSLATE_NOOP("MazeCodeMessages", "Un code s'écrit comme C24x18-22872397"));
    case MazeCodeProblem::Style:
        return translated(QT_TRANSLATE_NOOP("MazeCodeMessages", "Le code commence par le style : %1")).arg(styleChoices());
    case MazeCodeProblem::Grid:
        return gridText(reading.style);
    case MazeCodeProblem::Digits:
        return translated(QT_TRANSLATE_NOOP("MazeCodeMessages", "Le code finit par huit chiffres"));
    }
    // Reached only for a value outside the listed problems.
    return {};
}

MazeCodeReading ReadMazeCode(const QString& text)
{
    // One character more than a code may hold is enough to refuse a longer text.
    return ReadMazeCode(text.left(static_cast<qsizetype>(MaxMazeCodeChars) + 1).toStdString());
}

} // namespace orbivane
