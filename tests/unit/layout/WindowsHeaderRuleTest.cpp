// Only the Win32 layers may include the Windows headers: everything else must build and run on
// the simulated desktop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// generic_string gives forward slashes on every platform, so the prefixes match on Windows too.
// Their final slash matters: "main/x.cpp" is allowed, "mainwindow/x.cpp" is not.
bool MayUseWindowsHeaders(const fs::path& relative) {
  const std::string path = relative.generic_string();
  for (const char* allowed : {"platform/win32/", "ui/win32/", "hooklib/", "main/"}) {
    if (path.rfind(allowed, 0) == 0) return true;
  }
  return false;
}

TEST(SourceLayout, OnlyWin32LayersIncludeWindowsHeaders) {
  const fs::path src = fs::path(QLR_SOURCE_DIR) / "src";
  // Case is ignored, so <Windows.h> counts as well. The name must fill the space between the
  // bracket or quote and ".h", so <windowsx.h> does not match.
  const std::regex include(R"(#\s*include\s*[<"](windows|winuser|winbase|windef)\.h[>"])", std::regex::icase);
  std::vector<std::string> offenders;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    if (MayUseWindowsHeaders(relative)) continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      // A file is added once for each matching line, so it can appear more than once.
      if (std::regex_search(line, include)) offenders.push_back(relative.generic_string());
    }
  }
  EXPECT_TRUE(offenders.empty()) << "first offender: " << (offenders.empty() ? "" : offenders.front());
}

}  // namespace
