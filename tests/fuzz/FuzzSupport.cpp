/*
 * Gives each fuzz harness a way to stop on a broken rule, a scratch folder made once per process,
 * and one Qt application kept until it is deleted.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace orbivane::fuzz {

void Require(bool holds, const char* rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: broken rule: %s\n", rule);
    std::abort();
}

const QString& ScratchDir()
{
    // The folder and its contents are removed when static objects are destroyed at exit.
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/orbivane-fuzz-XXXXXX"));
    static const QString path = dir.path();
    Require(dir.isValid(), "a scratch folder can be made");
    return path;
}

void StartGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own arguments, not the fuzzer's: QApplication would take any it recognises.
    static int argc = 1;
    // These are static because QApplication needs argc and argv to stay valid for its whole
    // lifetime.
    static char name[] = "orbivane-fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void EndGuiApplication()
{
    delete QCoreApplication::instance();
}

} // namespace orbivane::fuzz
