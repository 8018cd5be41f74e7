/*
 * Maps between the style menu's items, the style kits and the one-letter text a style is stored
 * as. Item i stands for AllKits()[i], so mark, kitAt and caption all rely on the items being in
 * the kits' order.
 */
#include "mainwindow/StyleMenu.h"

#include "game/StyleKits.h"
#include "mainwindow/MenuMark.h"
#include "widgets/ZibBttn.h"

#include <QCoreApplication>

namespace orbivane {

namespace {

char letterOf(const QString& text)
{
    return text.size() == 1 ? text.front().toLatin1() : '\0';
}

} // namespace

void StyleMenu::mark(const StyleKit& shown) const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const StyleKit& kit = kitAt(i);
        // Compares addresses, so shown must be the kit object AllKits holds, not a copy of it;
        // with a copy no item gets the mark.
        items_[i]->setCaption(&kit == &shown ? caption(kit) + MenuMark : caption(kit));
    }
}

const StyleKit& StyleMenu::kitAt(std::size_t index)
{
    return *AllKits()[index];
}

QString StyleMenu::caption(const StyleKit& kit)
{
    // The kits' captions are literals, so the view ends at the text's own end.
    return QCoreApplication::translate("StyleKit", kit.menuCaption().data());
}

const StyleKit& StyleMenu::fromStoredText(const QString& text, const QString& defaultText)
{
    if (const StyleKit* named = KitByStoredLetter(letterOf(text)))
        return *named;
    // Only a one-letter text can name a kit; otherwise the first kit whose letter differs from the
    // default's is taken, and the first kit when none differs.
    const char defaultLetter = letterOf(defaultText);
    for (const StyleKit* kit : AllKits())
        if (kit->storedLetter() != defaultLetter)
            return *kit;
    return *AllKits().front();
}

QString StyleMenu::storedText(const StyleKit& kit)
{
    return QString(QLatin1Char(kit.storedLetter()));
}

} // namespace orbivane
