#include "app/features/ShortcutKeyFeature.h"

#include <stdexcept>

#include "app/lifecycle/ProgramContext.h"
#include "triggers/ShortcutKeyFiles.h"

namespace qlr {

namespace {
constexpr int kBalloonSeconds = 10;
constexpr char kRefusedKeysText[] = "These shortcut keys are in use by another program and do not work now:";
// The window that owns the key files, as the log names a sender.
constexpr char kKeyFileOwner[] = "TShortCutForm";

// A line of the key file that was not taken, as the error log keeps it.
class KeyFileLineSkipped : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
}  // namespace

void ShortcutKeyFeature::CreateShortcutKeyWindow() {
  const StoreFolders& folders = store_.Folders();
  for (const std::string& skipped : LoadKeys(files_, keys_, KeyFileFolders{folders.DataDir, folders.ProgramDir})) {
    errorLog_.LogError(KeyFileLineSkipped(skipped), kKeyFileOwner);
  }
  ReportRefusedKeys();
}

void ShortcutKeyFeature::RegGroupHotKeys(int group) {
  keys_.RegGroupHotKeys(group);
  ReportRefusedKeys();
}

void ShortcutKeyFeature::UnregGroupHotKeys(int group) { keys_.UnregGroupHotKeys(group); }

bool ShortcutKeyFeature::StageShortcutKeys(FileTransaction& transaction, std::string& error) {
  return StageKeys(transaction, keys_, keys_.Table(), GroupsInListOrder(keys_.Table(), store_.GroupOrder()),
                   store_.Folders().DataDir, error);
}

void ShortcutKeyFeature::ReportRefusedKeys() {
  const std::vector<std::string> refused = keys_.TakeRefusedKeys();
  if (refused.empty()) return;
  std::string text = kRefusedKeysText;
  for (const std::string& line : refused) text += "\n" + line;
  tray_.ShowBalloon(kProductName, text, TrayIcon::BalloonIcon::Information, kBalloonSeconds);
}

}  // namespace qlr
