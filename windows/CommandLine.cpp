/*
 * Reads the program's arguments into a CommandLine in one pass. --help and --version return at
 * once with their text, wherever they stand. The first --maze, in either of its two forms, sets
 * the maze or an error, and every later argument apart from those two is skipped. Anything else is
 * passed over.
 */
#include "windows/CommandLine.h"

#include "game/MazeCodeText.h"

namespace orbivane {

namespace {

constexpr std::string_view MazeOption = "--maze";

std::string usage()
{
    return "Usage: orbivane [--help | --version | --maze CODE]\n"
           "Walk random mazes drawn in perspective. --maze starts on the maze of a code such as\n"
           "C24x18-22872397 (Ctrl+C in the game copies the code of the maze shown).\n"
           "Any other argument is ignored.\n";
}

// The maze a --maze value names, or the line that refuses it.
void readMaze(std::string_view code, CommandLine& line)
{
    const MazeCodeReading reading = ReadMazeCode(code);
    if (reading.code)
        line.maze = reading.code;
    else
        line.error = "orbivane: --maze " + MazeCodeRefusal(code, reading) + "\n";
}

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments, std::string_view version)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Returns even after a maze or an error has been read; only the reply is kept.
        if (argument == "--version")
            return {"orbivane " + std::string(version) + "\n", std::nullopt, std::nullopt};
        if (argument == "--help")
            return {usage(), std::nullopt, std::nullopt};
        if (line.error || line.maze)
            continue; // the first --maze counts; a later --help still wins
        if (argument == MazeOption) {
            // The word after --maze is always taken as the code, so in "--maze --help" the help is
            // read as a maze code.
            if (i + 1 < arguments.size())
                readMaze(arguments[++i], line);
            else
                line.error = "orbivane: --maze needs a maze code such as C24x18-22872397\n";
        } else if (argument.starts_with("--maze=")) {
            // Skips the seven characters of "--maze="; e.g. "--maze=C24x18-22872397" leaves
            // "C24x18-22872397", and a bare "--maze=" leaves an empty code for ReadMazeCode to
            // judge.
            readMaze(argument.substr(MazeOption.size() + 1), line);
        }
    }
    return line;
}

} // namespace orbivane
