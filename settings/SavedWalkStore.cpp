/*
 * Keeps one walk as text under one key. Reading gives back nothing, the walk, or the reason it was
 * refused: the text is too long, unreadable, or has moves that fail the check.
 */
#include "settings/SavedWalkStore.h"

#include "game/WalkMoves.h"
#include "settings/SettingsStore.h"

namespace orbivane {

const QString SavedWalkStore::Section = QStringLiteral("Partie en cours");
const QString SavedWalkStore::Key = QStringLiteral("Valeur");

std::variant<std::monostate, SavedWalk, std::string> SavedWalkStore::read() const
{
    const QString text = store_->ReadSetting(Section, Key, QString());
    if (text.isEmpty())
        return std::monostate{};
    // The length limit is applied before the text is converted or parsed.
    if (static_cast<std::size_t>(text.size()) > MaxSavedWalkChars)
        return "the kept walk is longer than " + std::to_string(MaxSavedWalkChars) + " characters";
    auto walk = ReadSavedWalk(text.toStdString());
    if (const auto* saved = std::get_if<SavedWalk>(&walk)) {
        if (std::string problem = CheckSavedWalk(*saved); !problem.empty())
            return "the kept walk's moves: " + problem;
        return *saved;
    }
    return std::get<std::string>(walk);
}

void SavedWalkStore::write(const SavedWalk& walk)
{
    store_->WriteSetting(Section, Key, QString::fromStdString(SavedWalkText(walk)));
}

void SavedWalkStore::clear()
{
    // Only a non-empty value removes the section, so clearing with nothing kept makes no write.
    if (!store_->ReadSetting(Section, Key, QString()).isEmpty())
        store_->removeSection(Section);
}

} // namespace orbivane
