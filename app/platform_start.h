#pragma once

// Qt aborts the program when it cannot open a display or has no plugin for
// the platform it is told to use. Around the making of QApplication, Qt's
// messages are held back, and its fatal one ends the program with one line
// and exit code 1: nothing has started yet that would need ending otherwise.
namespace app {

// Called right before QApplication is made.
void holdPlatformMessages();
// Called right after: hands on what Qt said meanwhile, as it would have.
void releasePlatformMessages();

} // namespace app
