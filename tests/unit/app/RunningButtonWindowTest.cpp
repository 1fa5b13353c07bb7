/*
 * Checks how a starting program finds the button window of a copy that is already running. A
 * window counts when its title, its class and the file name of the program that made it all match,
 * and the search answers its handle, or 0 if there is none. Each case builds a desktop of its own
 * and compares the handle found with the one expected.
 */
#include "app/lifecycle/RunningButtonWindow.h"

#include <gtest/gtest.h>

#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeProgramModule.h"

namespace qlr {
namespace {

struct Window {
  std::string title, className, program;
};

struct FindCase {
  const char* why;
  std::vector<Window> windows;  // the first one ends on top of the desktop's order
  std::string programPath;      // this program's file
  int found;                    // index in windows, -1 for none
};

TEST(RunningButtonWindow, FindsTheButtonWindowOurProgramFileMade) {
  const std::string installed = "C:\\Program Files\\Quillora\\quillora.exe";
  // The second case puts a stranger's window on top, so the search has to go on past a partial
  // match. The folder of the program file plays no part, but its name does: a moved file still
  // matches and a renamed one does not.
  const FindCase cases[] = {
      {"ours", {{"Quillora", "TMainForm", "quillora.exe"}}, installed, 0},
      {"another program's window of the same class and title",
       {{"Quillora", "TMainForm", "stranger.exe"}, {"Quillora", "TMainForm", "quillora.exe"}}, installed, 1},
      {"only another program's", {{"Quillora", "TMainForm", "stranger.exe"}}, installed, -1},
      {"our program's other window of that title", {{"Quillora", "TTrayForm", "quillora.exe"}}, installed, -1},
      {"a caption the window shows for a while", {{"[Pause 3]", "TMainForm", "quillora.exe"}}, installed, -1},
      {"titles and file names compare without regard to case",
       {{"QUILLORA", "TMainForm", "Quillora.EXE"}}, installed, 0},
      {"the program file moved: the name decides", {{"Quillora", "TMainForm", "quillora.exe"}}, "D:\\x\\QUILLORA.exe", 0},
      {"a renamed copy is another program", {{"Quillora", "TMainForm", "quillora.exe"}}, "D:\\x\\qlr2.exe", -1},
  };
  for (const auto& c : cases) {
    FakeDesktop desktop;
    std::vector<WindowHandle> handles;
    // Windows are added from last to first so that the first ends on top. Inserting each handle at
    // the front keeps handles[i] in step with c.windows[i].
    for (auto it = c.windows.rbegin(); it != c.windows.rend(); ++it) {
      handles.insert(handles.begin(), desktop.AddWindow(it->title, it->className, it->program).handle);
    }
    FakeProgramModule module;
    module.programPath = c.programPath;
    const WindowHandle expected = c.found < 0 ? 0 : handles[static_cast<std::size_t>(c.found)];
    EXPECT_EQ(FindOwnButtonWindow(desktop, module), expected) << c.why;
  }
}

}  // namespace
}  // namespace qlr
