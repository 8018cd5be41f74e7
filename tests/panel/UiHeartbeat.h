#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// Ticks on the user-interface thread and remembers the longest time between two ticks: how
// long that thread was held while the heartbeat ran.
class UiHeartbeat {
public:
    explicit UiHeartbeat(int intervalMs = 5)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { longest_ = std::max(longest_, sinceLast_.restart()); });
        sinceLast_.start();
        timer_.start(intervalMs);
    }

    qint64 longestGapMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer sinceLast_;
    qint64 longest_ = 0;
};
