// Rules of the source layout that the compiler does not check: only the Win32 layers include the
// Windows headers, the lower layers never reach up into the widget layer or the program, and the
// button window's header stays in its room.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool MayUseWindowsHeaders(const fs::path& relative) {
  const std::string path = relative.generic_string();
  for (const char* allowed : {"platform/win32/", "ui/win32/", "hooklib/", "main/"}) {
    if (path.rfind(allowed, 0) == 0) return true;
  }
  return false;
}

TEST(SourceLayout, OnlyWin32LayersIncludeWindowsHeaders) {
  const fs::path src = fs::path(QLR_SOURCE_DIR) / "src";
  const std::regex include(R"(#\s*include\s*[<"](windows|winuser|winbase|windef)\.h[>"])", std::regex::icase);
  std::vector<std::string> offenders;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    if (MayUseWindowsHeaders(relative)) continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (std::regex_search(line, include)) offenders.push_back(relative.generic_string());
    }
  }
  EXPECT_TRUE(offenders.empty()) << "first offender: " << (offenders.empty() ? "" : offenders.front());
}

// The includes in the folders `layers` of src/ that match `include`, each as "file: line".
std::vector<std::string> IncludesIn(std::initializer_list<const char*> layers, const std::regex& include) {
  const fs::path src = fs::path(QLR_SOURCE_DIR) / "src";
  std::vector<std::string> offenders;
  for (const char* layer : layers) {
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        if (std::regex_search(line, include)) {
          offenders.push_back(fs::relative(entry.path(), src).generic_string() + ": " + line);
        }
      }
    }
  }
  return offenders;
}

// The lower layers are the ones every subsystem builds on; an include of the widget layer or of the
// program's rooms from them would turn the one-way dependencies into a circle.
TEST(SourceLayout, LowerLayersNeverIncludeTheWidgetLayerOrTheProgram) {
  const std::vector<std::string> offenders =
      IncludesIn({"base", "platform", "store", "engine", "triggers"}, std::regex(R"(^\s*#\s*include\s*"(ui|app)/)"));
  EXPECT_TRUE(offenders.empty()) << "first offender: " << (offenders.empty() ? "" : offenders.front());
}

// The settings window's pages and the tool dialogs reach the program through ports of their own
// room, which the program adapts; they never include the program's rooms.
TEST(SourceLayout, SettingsAndToolsNeverIncludeTheProgram) {
  const std::vector<std::string> offenders = IncludesIn({"settings", "tools"}, std::regex(R"(^\s*#\s*include\s*"app/)"));
  EXPECT_TRUE(offenders.empty()) << offenders.size() << " includes, the first: " << (offenders.empty() ? "" : offenders.front());
}

// The button window's header stays in its room: everything outside reaches the window through a
// port that the room adapts, and only the program's composition puts the two together.
TEST(SourceLayout, OnlyTheCompositionIncludesTheButtonWindowFromOutsideItsRoom) {
  const fs::path src = fs::path(QLR_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s*"app/buttonwindow/MainForm\.h")");
  std::vector<std::string> offenders;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), src).generic_string();
    if (relative.rfind("app/buttonwindow/", 0) == 0 || relative == "app/lifecycle/Program.cpp") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (std::regex_search(line, include)) offenders.push_back(relative);
    }
  }
  EXPECT_TRUE(offenders.empty()) << "first offender: " << (offenders.empty() ? "" : offenders.front());
}

}  // namespace
