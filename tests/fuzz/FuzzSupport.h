#pragma once

#include <QString>

namespace orbivane::fuzz {

// Stops the run on a broken rule: libFuzzer keeps the input that led here, and the corpus
// replay fails on it.
void Require(bool holds, const char* rule);

// A folder of this process for the files a harness writes, made on first use.
const QString& ScratchDir();

// The application Qt's widgets and image plugins need, on the offscreen platform unless the
// environment names another; made once.
void StartGuiApplication();
// Ends the application, if one was started: Qt frees its font configuration only then, which
// LeakSanitizer would otherwise report when the process exits.
void EndGuiApplication();

} // namespace orbivane::fuzz
