#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace orbivane {

// Ends the program through its normal close when SIGTERM, SIGINT or SIGHUP arrives, so that
// what a close saves is saved. The handler only writes to a pipe that the event loop reads,
// and arms a hard exit for a close that does not end in time; a second signal ends the
// program at once. One closer at a time.
class SignalCloser final : public QObject {
public:
    explicit SignalCloser(std::function<void()> close, unsigned hardExitSeconds = 3, QObject* parent = nullptr);
    ~SignalCloser() override;
    SignalCloser(const SignalCloser&) = delete;
    SignalCloser& operator=(const SignalCloser&) = delete;

    // The signal that asked the program to end, or 0.
    static int receivedSignal();
    // Once the program has closed, ends the process as that signal would have, so that the
    // caller sees how it ended; does nothing when no signal came.
    static void endAsSignalled();

private:
    void onReadable();

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace orbivane
