#include "tools/orbivane-maze/MazeTool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// With fd 1 closed, the next file opened (the --png target) would take it and receive the text.
bool stdoutIsOpen()
{
    return ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

// Some errors (a full disk, a network file system) only show when the buffers reach the file
// or when it is closed.
bool closeStdout()
{
    errno = 0;
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0)
        return false;
    return ::close(STDOUT_FILENO) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!stdoutIsOpen()) {
        std::cerr << "orbivane-maze: standard output is closed\n";
        return orbivane::BadUsage;
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    orbivane::SystemSecondsClock clock;
    const int status = orbivane::RunMazeTool(args, std::cout, std::cerr, clock);
    if (status == 0 && !closeStdout()) {
        std::cerr << "orbivane-maze: " << orbivane::CannotWriteOutput(errno) << '\n';
        return orbivane::BadUsage;
    }
    return status;
}
