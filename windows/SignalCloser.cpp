/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call of the close function on the Qt event loop. The
 * handler only records the signal and writes a byte to a pipe, and a socket notifier on the pipe's
 * read end runs the close later. If closing takes longer than the alarm allows, the process ends
 * as the signal would have. endAsSignalled lets the program re-raise the signal after a normal
 * close.
 */
#include "windows/SignalCloser.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace orbivane {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t received = 0;
int wakePipe[2] = {-1, -1};
unsigned hardExitAfter = 3;

void setHandler(int signal, void (*handler)(int), int flags)
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// The close took too long: end as the signal would have.
void onAlarm(int)
{
    setHandler(received, SIG_DFL, 0);
    ::raise(received);
    ::_exit(128 + received);
}

void onEndingSignal(int signal)
{
    // Only what is safe in a handler: the next such signal takes its default action.
    received = signal;
    // All ending signals return to their default at once, so a second signal ends the process
    // immediately.
    for (const int other : EndingSignals)
        setHandler(other, SIG_DFL, 0);
    setHandler(SIGALRM, onAlarm, 0);
    ::alarm(hardExitAfter);
    // errno is saved because write may change it under the interrupted code.
    const int savedErrno = errno;
    const char wake = 1;
    [[maybe_unused]] const auto written = ::write(wakePipe[1], &wake, 1);
    errno = savedErrno;
}

} // namespace

SignalCloser::SignalCloser(std::function<void()> close, unsigned hardExitSeconds, QObject* parent)
    : QObject(parent), close_(std::move(close))
{
    // If the pipe cannot be made, no handler is installed, notifier_ stays null and the destructor
    // does nothing.
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("orbivane: signals will end the program without its close");
        return;
    }
    hardExitAfter = hardExitSeconds;
    notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalCloser::onReadable);
    for (const int signal : EndingSignals)
        setHandler(signal, onEndingSignal, SA_RESTART);
}

SignalCloser::~SignalCloser()
{
    if (!notifier_)
        return;
    // Once a signal has arrived, the handlers are already back to the default.
    if (received == 0)
        for (const int signal : EndingSignals)
            setHandler(signal, SIG_DFL, 0);
    delete notifier_;
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
}

int SignalCloser::receivedSignal()
{
    return received;
}

void SignalCloser::endAsSignalled()
{
    if (received == 0)
        return;
    // The output is flushed first, because raising the signal may end the process without flushing
    // it.
    std::fflush(nullptr);
    setHandler(received, SIG_DFL, 0);
    ::raise(received);
}

void SignalCloser::onReadable()
{
    char drained[16];
    while (::read(wakePipe[0], drained, sizeof drained) > 0) {
    }
    // Disabling the notifier means the close runs once, however many bytes were written.
    notifier_->setEnabled(false);
    if (close_)
        close_();
}

} // namespace orbivane
