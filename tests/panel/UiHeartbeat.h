#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>

// Ticks on the user-interface thread and remembers the longest time between two ticks, twice:
// on the wall clock, which also counts a thread asleep in a blocking call but also the time
// a busy machine runs other processes, and in the thread's own processor time, which counts
// only the work done on that thread.
class UiHeartbeat {
public:
    explicit UiHeartbeat(int intervalMs = 5)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { beat(); });
        sinceLast_.start();
        lastCpuMs_ = threadCpuMs();
        timer_.start(intervalMs);
    }

    qint64 longestGapMs() const { return longestWall_; }
    qint64 longestWorkMs() const { return longestCpu_; }

private:
    static qint64 threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }

    void beat()
    {
        longestWall_ = std::max(longestWall_, sinceLast_.restart());
        const qint64 cpu = threadCpuMs();
        longestCpu_ = std::max(longestCpu_, cpu - lastCpuMs_);
        lastCpuMs_ = cpu;
    }

    QTimer timer_;
    QElapsedTimer sinceLast_;
    qint64 lastCpuMs_ = 0;
    qint64 longestWall_ = 0;
    qint64 longestCpu_ = 0;
};
