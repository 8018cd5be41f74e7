// Test helper: a program whose close is asked for by a signal. "closes" writes the file named
// by its second argument and quits; "hangs" never finishes its close. The third argument is
// the hard exit's delay in seconds. It prints "ready" once its event loop runs.
#include "windows/SignalCloser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const bool closes = std::strcmp(argv[1], "closes") == 0;
    const QString marker = QString::fromLocal8Bit(argv[2]);
    const orbivane::SignalCloser closer(
        [closes, marker] {
            if (!closes)
                return;
            QFile file(marker);
            file.open(QIODevice::WriteOnly);
            QCoreApplication::quit();
        },
        static_cast<unsigned>(std::atoi(argv[3])));
    QTimer::singleShot(0, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    const int status = QCoreApplication::exec();
    orbivane::SignalCloser::endAsSignalled();
    return status;
}
