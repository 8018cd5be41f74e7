// A walk kept at close and taken up at the next start: its text, its moves and the session.
#include "game/MazeCodeText.h"
#include "game/MazeSession.h"
#include "game/SavedWalk.h"
#include "game/StyleKits.h"
#include "game/Walk.h"
#include "game/WalkMoves.h"
#include "maze/NewMazeSequence.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RecordingCues.h"
#include "tests/support/SteppingClock.h"
#include "tests/support/StyleNames.h"

#include "tests/support/FakeMonotonicClock.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace orbivane {
namespace {

// The same thickness is passed to StartWalk, CheckMoves and ReplayMoves, so a replay starts from
// the same floating position as the walk it rebuilds.
constexpr double Thickness = 0.3;

MazeCode codeOf(MazeStyle style)
{
    // The texts are valid codes, so the reading's code is dereferenced without a check.
    return *ReadMazeCode(style == MazeStyle::Classic ? "C24x18-22872397" : "N15x10-43292719").code;
}

Maze mazeOf(const MazeCode& code)
{
    // MakeMazeFromCode's result is not checked; each code passed here makes a maze.
    Maze maze;
    MakeMazeFromCode(maze, code);
    return maze;
}

bool sameTrail(const WalkState& a, const WalkState& b)
{
    // Compares the trail element by element and the cell position; the floating position is
    // compared separately where it matters.
    return a.Trail.size() == b.Trail.size() && std::equal(a.Trail.data(), a.Trail.data() + a.Trail.size(), b.Trail.data()) &&
           a.PosX == b.PosX && a.PosY == b.PosY;
}

// A wandering walk: random steps, bumps and steps back included, never out of the exit.
WalkState wander(const Maze& maze, const StyleKit& kit, unsigned seed, int keys)
{
    std::mt19937 random(seed);
    const auto directions = static_cast<int>(kit.steps().DX.size());
    WalkState walk;
    StartWalk(walk, maze, kit, Thickness);
    for (int i = 0; i < keys; ++i) {
        const WalkState before = walk;
        // A step out through the exit is undone by restoring the copy taken before it, so the walk
        // stays inside. Blocked steps and steps back are kept as they happen.
        if (TakeWalkStep(walk, maze.Dims, kit, static_cast<int>(random() % directions)).kind == WalkStep::Kind::Out)
            walk = before;
    }
    return walk;
}

class WalkMovesTest : public testing::TestWithParam<MazeStyle> {
protected:
    const StyleKit& kit = KitFor(GetParam());
    Maze maze = mazeOf(codeOf(GetParam()));
};

TEST_P(WalkMovesTest, RebuildTheTrailAbandonedBranchesIncludedInAtMostTwoMovesACell)
{
    // Five seeds of 5000 random keys each. An empty string from CheckMoves means no complaint. The
    // moves may be at most two characters per cell, and replaying them must give the same trail
    // and a floating position within 1e-9.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        const WalkState walk = wander(maze, kit, seed, 5000);
        const std::string moves = WalkMoves(walk, maze, kit);
        EXPECT_EQ(CheckMoves(maze, kit, Thickness, moves), "");
        EXPECT_LE(moves.size(), 2u * static_cast<unsigned>(maze.Dims.CellCount));
        WalkState replayed;
        ReplayMoves(replayed, maze, kit, Thickness, moves);
        EXPECT_TRUE(sameTrail(walk, replayed)) << "seed " << seed;
        EXPECT_NEAR(replayed.PosXf, walk.PosXf, 1e-9);
        EXPECT_NEAR(replayed.PosYf, walk.PosYf, 1e-9);
    }
}

TEST_P(WalkMovesTest, RefuseMovesThatAreNotAWalkOfTheMaze)
{
    const std::string good = WalkMoves(wander(maze, kit, 7, 3000), maze, kit);
    ASSERT_FALSE(good.empty());
    // Into the hedge or border around the start: the first direction with no link.
    std::string throughHedge;
    for (int d = 0; d < static_cast<int>(kit.steps().DX.size()); ++d) {
        WalkState walk;
        StartWalk(walk, maze, kit, Thickness);
        if (TakeWalkStep(walk, maze.Dims, kit, d).kind == WalkStep::Kind::Blocked) {
            // A move is written as the digit '0' + d, so this one-character string steps into the
            // first blocked direction from the start.
            throughHedge = std::string(1, static_cast<char>('0' + d));
            break;
        }
    }
    ASSERT_FALSE(throughHedge.empty());
    const std::string tooMany(2 * static_cast<std::size_t>(maze.Dims.CellCount) + 1, good[0]);
    for (const std::string& bad : {throughHedge, std::string("9"), std::string("a"), std::string("0\n"), tooMany})
        EXPECT_NE(CheckMoves(maze, kit, Thickness, bad), "") << bad.substr(0, 20);
    // The same moves on another grid go through its hedges or leave it somewhere.
    const Maze other = mazeOf({GetParam(), maze.Dims.Cols + 2, maze.Dims.Rows + 1, codeOf(GetParam()).Chosen});
    EXPECT_NE(CheckMoves(other, kit, Thickness, good), "");
}

INSTANTIATE_TEST_SUITE_P(Styles, WalkMovesTest, testing_support::BothStyles(), testing_support::StyleCaseName());

TEST(SavedWalkText, RoundTrips)
{
    const SavedWalk walk{codeOf(MazeStyle::Honeycomb), "0123450", 61250, 12, 3, true};
    // The fields are the code, elapsed ms, steps, hints, aided as 0 or 1, and the moves last.
    EXPECT_EQ(SavedWalkText(walk), "N15x10-43292719 61250 12 3 1 0123450");
    const auto read = ReadSavedWalk(SavedWalkText(walk));
    ASSERT_TRUE(std::holds_alternative<SavedWalk>(read));
    EXPECT_EQ(std::get<SavedWalk>(read), walk);
}

TEST(SavedWalkText, RefusesDamagedTexts)
{
    // Refused texts: a missing or extra field, a bad style or grid, a negative, exponent or
    // overflowing time, zero steps, negative hints, an aided flag other than 0 or 1, empty moves,
    // a doubled space, and moves of MaxSavedWalkChars. Each error must be one line.
    for (const std::string& text : {std::string(""), std::string("C24x18-22872397"),
                                    std::string("C24x18-22872397 100 3 0 0"),
                                    std::string("C24x18-22872397 100 3 0 0 01 extra"),
                                    std::string("Z24x18-22872397 100 3 0 0 01"),
                                    std::string("C99x18-22872397 100 3 0 0 01"),
                                    std::string("C24x18-22872397 -100 3 0 0 01"),
                                    std::string("C24x18-22872397 1e9 3 0 0 01"),
                                    std::string("C24x18-22872397 100 0 0 0 01"),
                                    std::string("C24x18-22872397 100 3 -1 0 01"),
                                    std::string("C24x18-22872397 100 3 0 2 01"),
                                    std::string("C24x18-22872397 100 3 0 0 "),
                                    std::string("C24x18-22872397  100 3 0 0 01"),
                                    std::string("C24x18-22872397 999999999999999999999 3 0 0 01"),
                                    "C24x18-22872397 100 3 0 0 " + std::string(MaxSavedWalkChars, '0')}) {
        const auto read = ReadSavedWalk(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text.substr(0, 60);
        EXPECT_EQ(std::get<std::string>(read).find('\n'), std::string::npos);
    }
}

// Only the canvas and a fixed geometry are needed here; nothing is counted.
class RecordingDisplay final : public SessionDisplay {
public:
    Canvas& canvas() override { return canvas_; }
    WindowGeometry geometry() const override { return {780, 585, 40, 21, 21}; }
    void clearPicture() override {}
    testing_support::RecordingCanvas canvas_;
};

using FakeTime = testing_support::FakeMonotonicClock;

class ResumedWalkTest : public testing::TestWithParam<MazeStyle> {
protected:
    // A session on the style's code with a few steps walked and some time taken.
    void walkSome(int keys)
    {
        // The style's fixed code is played and drawn. Random directions come from seed 11 and are
        // mapped to keys as the kit reads them. The fake time moves 100 ms after each key, and
        // keys stop once the exit is reached.
        session.playCode(codeOf(GetParam()));
        session.drawToEnd();
        std::mt19937 random(11);
        const int directions = static_cast<int>(session.kit().steps().DX.size());
        for (int i = 0; i < keys && !session.run().exitReached(); ++i) {
            const int d = static_cast<int>(random() % directions);
            for (const int key : {vk::Left, vk::Up, vk::Right, vk::Down, vk::Home, vk::End, vk::PageUp, vk::PageDown})
                if (session.kit().walkKey(key).kind == WalkKeyMeaning::Kind::Step && session.kit().walkKey(key).direction == d) {
                    session.key(key);
                    time.now += 100;
                    break;
                }
        }
    }

    testing_support::SteppingClock clock;
    testing_support::RecordingCues sounds;
    RecordingDisplay display;
    FakeTime time;
    MazeSession session{clock, sounds, display, time};
};

TEST_P(ResumedWalkTest, ComesBackWithItsTrailCountsAndClockWaitingForTheFirstStep)
{
    walkSome(40);
    ASSERT_TRUE(session.hint());
    const auto kept = session.walkToKeep();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->code, codeOf(GetParam()));
    EXPECT_EQ(kept->steps, session.counts().steps);
    EXPECT_EQ(kept->hints, 1);

    testing_support::SteppingClock clock2;
    FakeTime time2;
    RecordingDisplay display2;
    MazeSession next{clock2, sounds, display2, time2};
    // The second session is set to the other style, so the check that the style comes back shows
    // the saved walk's code sets it.
    next.setStyle(GetParam() == MazeStyle::Classic ? MazeStyle::Honeycomb : MazeStyle::Classic);
    ASSERT_TRUE(std::holds_alternative<SavedWalk>(ReadSavedWalk(SavedWalkText(*kept))));
    // The walk goes through its text and back before resuming, as it would between two runs.
    next.resumeWalk(std::get<SavedWalk>(ReadSavedWalk(SavedWalkText(*kept))));
    next.drawToEnd();
    EXPECT_EQ(next.kit().style(), GetParam()) << "the walk's style comes back with it";
    EXPECT_TRUE(sameTrail(next.walk(), session.walk()));
    EXPECT_EQ(next.counts().steps, session.counts().steps);
    EXPECT_EQ(next.counts().hints, 1);
    EXPECT_EQ(next.walkClock().elapsedMs(), kept->elapsedMs);
    time2.now += 60000;
    EXPECT_EQ(next.walkClock().elapsedMs(), kept->elapsedMs) << "the clock waits for a step";
    EXPECT_EQ(next.code(), kept->code);
}

TEST_P(ResumedWalkTest, AWalkOfMoreThanTheLongestKeptTimeIsKeptAtThatTimeAndReadsBack)
{
    walkSome(5);
    // A time beyond MaxKeptWalkMs is kept at that limit, and the text still reads back.
    time.now += MaxKeptWalkMs + 5000;
    const auto kept = session.walkToKeep();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->elapsedMs, MaxKeptWalkMs);
    EXPECT_TRUE(std::holds_alternative<SavedWalk>(ReadSavedWalk(SavedWalkText(*kept))));
}

TEST_P(ResumedWalkTest, OnlyAWalkWithAStepShortOfTheExitIsKept)
{
    session.playCode(codeOf(GetParam()));
    session.drawToEnd();
    // No walk is kept before a step or after a new maze, whose walk has no step.
    EXPECT_FALSE(session.walkToKeep()) << "no step yet";
    walkSome(20);
    EXPECT_TRUE(session.walkToKeep());
    session.newMaze("other");
    session.drawToEnd();
    EXPECT_FALSE(session.walkToKeep()) << "a new maze's walk has no step";
}

TEST_P(ResumedWalkTest, ANewMazeAfterwardsIsChosenAsEver)
{
    session.playCode(codeOf(GetParam()));
    session.drawToEnd();
    EXPECT_EQ(session.code(), codeOf(GetParam()));
    // After a played code, newMaze is back to the seed and the window's grid. With this fixed
    // geometry the columns equal the code's, but the maze code differs.
    session.newMaze("seed");
    session.drawToEnd();
    EXPECT_NE(session.code(), codeOf(GetParam()));
    EXPECT_EQ(session.state().Maze.Dims.Cols, codeOf(GetParam()).Cols) << "the window's own grid";
}

INSTANTIATE_TEST_SUITE_P(Styles, ResumedWalkTest, testing_support::BothStyles(), testing_support::StyleCaseName());

} // namespace
} // namespace orbivane
