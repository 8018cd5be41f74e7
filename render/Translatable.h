#pragma once

// Marks a text of the plain C++ core that a window shows: the translation tools find it by this
// name, and the window translates it in the context given. Without Qt it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
