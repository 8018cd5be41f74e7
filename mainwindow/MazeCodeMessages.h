#pragma once

#include "game/MazeCodeText.h"

#include <QString>

namespace orbivane {

// Why a text is not a maze code, in the player's language; empty for a code or an empty text.
QString MazeCodeProblemText(const MazeCodeReading& reading);

// Reads a code from text of any length: only its first characters are looked at.
MazeCodeReading ReadMazeCode(const QString& text);

} // namespace orbivane
