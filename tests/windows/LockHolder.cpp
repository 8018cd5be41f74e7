// Test helper: a running copy of the program as the instance lock sees it. It says whether it
// found another copy ("alone" or "another"), then runs until it is killed.
#include "windows/InstanceLock.h"

#include <QCoreApplication>

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    orbivane::InstanceLock lock(QString::fromLocal8Bit(argv[1]));
    std::puts(lock.acquire() ? "alone" : "another");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}
