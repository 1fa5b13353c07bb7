#include "EngineTyping.h"

#include "engine/Engine.h"
#include "engine/StandaloneTypingHost.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowHandleConversion.h"

namespace qlr::tools {

namespace {

// Wine gives a thread's key state the desktop's changes only from the moment the thread has a
// message queue: made now, a {CAPSLCK} at the start of the text is seen by the characters after it.
void MakeMessageQueue() {
  MSG message;
  ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace

void TypeWithEngine(const std::string& text, HWND target, int typeDelay) {
  MakeMessageQueue();
  Win32Platform win32;
  StandaloneTypingHost host;
  Engine engine(win32.platform(), host);
  engine.TypeDelay = typeDelay;
  engine.TargetWindow = ToWindowHandle(target);
  engine.BeginRun();
  host.StartRun();
  engine.SendString(text, false);
}

}  // namespace qlr::tools
