#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "base/TextLines.h"
#include "store/GroupTable.h"
#include "store/exchange/GroupFileExchange.h"
#include "store/exchange/GroupImport.h"

namespace qlr::exchangetest {

inline const std::string kKey = build::GroupFileKey;

// Records the registrations an import releases.
class RecordingKeys : public ImportHotKeys {
public:
  std::vector<std::int32_t> releasedGroups;
  // Pairs of group and button index, in the order of the calls.
  std::vector<std::pair<std::int32_t, std::int32_t>> releasedKeys;
  void ReleaseGroupKeys(std::int32_t group) override { releasedGroups.push_back(group); }
  void ReleaseKey(std::int32_t group, std::int32_t button) override { releasedKeys.push_back({group, button}); }
};

// Answers the exchange's questions from a script and keeps what was shown.
class ScriptedExchangeDialogs : public ExchangeDialogs {
public:
  std::vector<std::string> errors;
  std::vector<std::string> prompts;
  std::vector<std::optional<std::string>> answers;  // nothing: Cancel
  void ShowError(const std::string& text) override { errors.push_back(text); }
  std::optional<std::string> AskPassword(const std::string& caption, const std::string& prompt) override {
    prompts.push_back(caption + "|" + prompt);
    // A script that has run out answers as Cancel, so an unexpected question ends the exchange's
    // asking and still shows up in prompts.
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    // Each answer is used once, so a repeated question gets the next one.
    answers.erase(answers.begin());
    return answer;
  }
};

inline ButtonRec Button(std::string name, std::string text, std::int32_t key = 0, std::string phrase = "",
                        std::string watch = "") {
  ButtonRec b;
  b.Name = std::move(name);
  // Must read b.Name, because the parameter was moved from in the line above.
  b.Hint = "hint of " + b.Name;
  b.Text = std::move(text);
  b.TextColor = 255;
  b.ButtonColor = 0x00FF00;
  b.ShortcutKey = key;
  b.ShortcutPhrase = std::move(phrase);
  b.WindowWatch = std::move(watch);
  return b;
}

// A group that uses every field a file carries.
inline GroupRec FullGroup(std::string name = "Mail") {
  GroupRec g;
  g.Name = std::move(name);
  g.NumColumns = 3;
  g.WindowLocationX = 120;
  g.WindowLocationY = 80;
  g.RememberPosition = true;
  g.Password = "Secret";
  g.MonitorApplication = "notepad.exe";
  g.MonitorWindow = "Untitled";
  g.ShortcutKey = 0x0241;
  // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
  // and the "a" of "all" is one.
  g.AddButton(Button("Greeting", "Dear {VAR1},\xFD\xFE" "Thanks\xFF" "all", 0x0242, "dgr", "Inbox\xFA"));
  g.AddButton(Button("Sign", "Regards \"me\"", 0, "", ""));
  g.AddButton(Button("Empty", "", 0x0443, "sg", "Compose\xFC\xFD"));
  return g;
}

inline std::vector<std::string> LinesOf(const std::string& text) { return SplitLines(text); }

}  // namespace qlr::exchangetest
