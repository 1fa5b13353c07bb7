#include "engine/SelectionLists.h"

#include <vector>

#include "base/IntConversion.h"
#include "base/TextFunctions.h"
#include "base/TextLines.h"
#include "engine/Engine.h"
#include "engine/ItemSyntax.h"
#include "engine/RunDialogs.h"
#include "engine/RunWaits.h"
#include "engine/TypingHost.h"
#include "engine/VariableExpansion.h"
#include "platform/FileHelpers.h"
#include "platform/SharedDialogs.h"

namespace qlr {
namespace {

constexpr std::string_view kSkipList = "[Skip List]";
constexpr std::size_t kHeaderLimit = 255;
constexpr std::size_t kNestedTitleLimit = 100;
constexpr std::size_t kFileValueLimit = 32768;
constexpr int kEntriesBetweenLooks = 4096;

struct ListBuild {
  ListWindowRequest request;
  std::vector<std::string> values;  // one per line of the request
  std::string separator;
  int entriesSinceLook_ = 0;

  // A header entry sets the caption, the separator or the columns; false for any other entry.
  bool ApplyHeader(std::string_view entry) {
    if (StartsWithIgnoringAsciiCase(entry, "TITLE:")) {
      request.caption = Head(entry.substr(6), kHeaderLimit);
    } else if (StartsWithIgnoringAsciiCase(entry, "MULTI:")) {
      separator = Head(entry.substr(6), kHeaderLimit);
    } else if (StartsWithIgnoringAsciiCase(entry, "COLUMNS:")) {
      request.columns = StrToInt(entry.substr(8));  // a bad number ends the run
    } else {
      return false;
    }
    return true;
  }

  void Add(std::string shown, std::string value) {
    request.lines.push_back(std::move(shown));
    values.push_back(std::move(value));
  }

  // A long list takes a while to build: now and then messages are handled and the stop keys
  // read, and a stop (or a click that ended the run) ends the build without a list.
  bool StopWanted(Engine& engine) {
    if (++entriesSinceLook_ < kEntriesBetweenLooks) return false;
    entriesSinceLook_ = 0;
    Platform& platform = engine.platform();
    if (StopKeyPressed(engine)) engine.StopTyping = true;
    platform.pump.ProcessMessages();
    return engine.StopTyping || !engine.IsRunning();
  }

  std::string Show(Engine& engine) {
    if (!separator.empty()) {
      request.caption = "[Multi] " + request.caption;
      request.multiSelect = true;
    }
    request.buttonWindow = engine.host().window.VisibleButtonWindowRect();
    std::string listSelection;
    std::vector<int> selected;
    const ModalResult result = engine.dialogs().ShowListWindow(request, listSelection, selected);
    // The target window comes back with messages processed around the start delay.
    engine.host().window.PutButtonWindowOnTop();
    Platform& platform = engine.platform();
    platform.pump.ProcessMessages();
    ReturnFromRunBox(engine);
    platform.pump.ProcessMessages();
    // Only lines the list has count: a window must never make us read past the values.
    std::erase_if(selected, [this](int line) { return line < 0 || static_cast<std::size_t>(line) >= values.size(); });
    if (result != mrOk || listSelection == kSkipList || selected.empty()) return {};
    if (separator.empty()) return values[static_cast<std::size_t>(selected.front())];
    std::string joined;
    for (int line : selected) joined += values[static_cast<std::size_t>(line)] + separator;
    return joined;
  }
};

}  // namespace

std::string SelectFromList(Engine& engine, std::string_view items) {
  ListBuild list;
  // One pass from left to right: every entry is looked at once, however long the list.
  std::size_t pos = 0;
  while (pos < items.size()) {
    if (list.StopWanted(engine)) return {};
    const std::size_t comma = items.find(',', pos);
    const std::size_t end = comma == std::string_view::npos ? items.size() : comma;
    std::string entry = ReplaceAll(items.substr(pos, end - pos), "\xFD\xFE", "");
    if (StartsWithIgnoringAsciiCase(entry, "{LIST")) {
      // A nested list is one entry: the whole item, which runs as a list when it is chosen.
      const std::size_t start = items.find('{', pos);  // stored line breaks may stand before it
      const std::string nested(items.substr(start, FindEndBracket(items.substr(start))));
      std::string shown = nested;
      if (StartsWithIgnoringAsciiCase(nested, "{LIST TITLE:")) {
        const std::string_view title = Head(std::string_view(nested).substr(12), kNestedTitleLimit);
        shown = std::string(title.substr(0, title.find(',')));
      }
      list.Add(shown, nested);
      pos = start + nested.size();
      if (pos < items.size() && items[pos] == ',') ++pos;
      continue;
    }
    if (!list.ApplyHeader(entry)) {
      if (entry.empty()) entry = kSkipList;
      list.Add(entry, entry);
    }
    pos = comma == std::string_view::npos ? items.size() : comma + 1;
  }
  return list.Show(engine);
}

std::string SelectFromFileList(Engine& engine, std::string_view fileName) {
  const std::string name = ReplaceVars(engine, fileName);
  const auto contents = ReadFileText(engine.platform().files, name);
  if (!contents || !FileExists(engine.platform().files, name)) {
    ShowRunMessage(engine, "Unable to create list from file:\n\n" + name + "\n\nFile not found.", MsgDlgType::mtError,
                   mbOK);
    return {};
  }
  ListBuild list;
  const std::vector<std::string> lines = SplitLines(*contents);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (list.StopWanted(engine)) return {};
    const std::string& line = lines[i];
    if (list.ApplyHeader(line)) continue;
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) {
      list.Add("Error on line " + std::to_string(i + 1), line);
    } else {
      list.Add(line.substr(0, comma), std::string(Head(std::string_view(line).substr(comma + 1), kFileValueLimit)));
    }
  }
  return list.Show(engine);
}

}  // namespace qlr
