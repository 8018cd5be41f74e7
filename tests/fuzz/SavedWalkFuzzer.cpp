// A kept walk's text, as the store hands it back at the next start. A walk read is written
// back to a text that reads to it, and its maze can be made. Moves the check accepts replay to
// a walk whose own moves pass the check and rebuild its trail; and whatever the moves, taken
// as key presses (a bump stays put, the exit is never taken) they wander to a walk that its
// moves rebuild too, abandoned branches and all.
#include "game/SavedWalk.h"
#include "game/StyleKits.h"
#include "game/Walk.h"
#include "game/WalkMoves.h"
#include "maze/HedgeSettings.h"
#include "maze/NewMazeSequence.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

using orbivane::fuzz::Require;

// The game's own thickness: it moves the walker's point, never its cells.
const double Thickness = orbivane::HedgeSettings{}.HedgeThickness;

bool printable(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool sameWalk(const orbivane::WalkState& a, const orbivane::WalkState& b)
{
    return a.Trail.size() == b.Trail.size() && std::equal(a.Trail.data(), a.Trail.data() + a.Trail.size(), b.Trail.data()) &&
           a.PosX == b.PosX && a.PosY == b.PosY;
}

// The moves written for a walk pass the check, stay within two a cell, and rebuild it.
void checkRebuilt(const orbivane::WalkState& walk, const orbivane::Maze& maze, const orbivane::StyleKit& kit)
{
    const std::string moves = orbivane::WalkMoves(walk, maze, kit);
    Require(moves.size() <= 2 * static_cast<std::size_t>(maze.Dims.CellCount), "a walk's moves are at most two a cell");
    Require(orbivane::CheckMoves(maze, kit, Thickness, moves).empty(), "a walk's own moves pass the check");
    orbivane::WalkState rebuilt;
    orbivane::ReplayMoves(rebuilt, maze, kit, Thickness, moves);
    Require(sameWalk(walk, rebuilt), "a walk's own moves rebuild its trail");
}

// The moves as key presses: other characters and bumps do nothing, and a step out through the
// exit is taken back, so the walk stays in the maze.
orbivane::WalkState pressKeys(const orbivane::Maze& maze, const orbivane::StyleKit& kit, std::string_view keys)
{
    const auto directions = static_cast<int>(kit.steps().DX.size());
    orbivane::WalkState walk;
    orbivane::StartWalk(walk, maze, kit, Thickness);
    for (const char key : keys) {
        const int d = key - '0';
        if (d < 0 || d >= directions)
            continue;
        const orbivane::WalkState before = walk;
        if (orbivane::TakeWalkStep(walk, maze.Dims, kit, d).kind == orbivane::WalkStep::Kind::Out)
            walk = before;
    }
    return walk;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = orbivane::ReadSavedWalk(text);
    if (const auto* why = std::get_if<std::string>(&read)) {
        Require(!why->empty() && printable(*why), "a refused walk says why in one line");
        return 0;
    }
    const orbivane::SavedWalk& walk = std::get<orbivane::SavedWalk>(read);
    const auto again = orbivane::ReadSavedWalk(orbivane::SavedWalkText(walk));
    Require(std::holds_alternative<orbivane::SavedWalk>(again) && std::get<orbivane::SavedWalk>(again) == walk,
            "a walk read is written back to a text that reads to it");

    orbivane::Maze maze;
    Require(orbivane::MakeMazeFromCode(maze, walk.code), "a kept walk's maze can be made");
    const orbivane::StyleKit& kit = orbivane::KitFor(walk.code.Style);
    const orbivane::WalkState pressed = pressKeys(maze, kit, walk.moves);
    if (orbivane::CheckMoves(maze, kit, Thickness, walk.moves).empty()) {
        orbivane::WalkState replayed;
        orbivane::ReplayMoves(replayed, maze, kit, Thickness, walk.moves);
        Require(sameWalk(replayed, pressed), "moves the check accepts replay as the same key presses do");
    }
    checkRebuilt(pressed, maze, kit); // so the replayed walk's too, when there is one
    return 0;
}
