// typeprobe.exe --title T --file F [--type-delay MS] [--bare] [--sync]
// typeprobe.exe --title T --close
//
// Types the bytes of F into the window titled T, for the end-to-end tests: the window is made the
// foreground window (it may still be appearing: we wait a few seconds for it), then the text goes
// through the typing engine on the real Win32 platform, or with --bare through a plain key-event
// loop (the speed baseline; --type-delay applies to the engine only). Prints "typing started t=…"
// and "typing finished t=…" in microseconds of the performance counter. --sync then sends one
// keystroke of F24, a key no program acts on: once the window has received it, it has received
// everything typed before. --close asks the window to close and waits until it has. Exit code 0
// when done; otherwise a message on stderr.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "../common/Microseconds.h"
#include "BareTyping.h"
#include "EngineTyping.h"
#include "TargetWindow.h"

namespace {

constexpr DWORD WindowWaitMs = 10000;

struct Options {
  std::string title;
  std::string file;
  int typeDelay = 0;
  bool bare = false;
  bool sync = false;
  bool close = false;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--title") == 0 && hasValue) {
      options.title = argv[++i];
    } else if (std::strcmp(argv[i], "--file") == 0 && hasValue) {
      options.file = argv[++i];
    } else if (std::strcmp(argv[i], "--type-delay") == 0 && hasValue) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || value < 0 || value > 100000) return std::nullopt;
      options.typeDelay = static_cast<int>(value);
    } else if (std::strcmp(argv[i], "--bare") == 0) {
      options.bare = true;
    } else if (std::strcmp(argv[i], "--sync") == 0) {
      options.sync = true;
    } else if (std::strcmp(argv[i], "--close") == 0) {
      options.close = true;
    } else {
      return std::nullopt;
    }
  }
  if (options.title.empty() || options.close == !options.file.empty()) return std::nullopt;
  return options;
}

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "typeprobe: %s\n", message.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    return Fail(2, "usage: typeprobe.exe --title T --file F [--type-delay MS] [--bare] [--sync] | --title T --close");
  }
  const HWND window = qlr::tools::WaitForWindow(options->title, WindowWaitMs);
  if (!window) return Fail(3, "no window titled \"" + options->title + "\" appeared");
  if (options->close) {
    return qlr::tools::CloseAndWait(window, WindowWaitMs) ? 0 : Fail(4, "the window did not close");
  }

  const std::optional<std::string> text = ReadBytes(options->file);
  if (!text) return Fail(5, "cannot read " + options->file);
  if (!qlr::tools::MakeForeground(window, WindowWaitMs)) return Fail(4, "cannot make the window the foreground");

  std::printf("typing started t=%lld\n", qlr::tools::MicrosecondsNow());
  try {
    if (options->bare) {
      qlr::tools::TypeBare(*text);
    } else {
      qlr::tools::TypeWithEngine(*text, window, options->typeDelay);
    }
  } catch (const std::exception& error) {
    return Fail(1, std::string("typing failed: ") + error.what());
  }
  std::printf("typing finished t=%lld\n", qlr::tools::MicrosecondsNow());
  if (options->sync) qlr::tools::SendSyncKey();
  std::fflush(stdout);
  return 0;
}
