/*
 * Applies the rules of the settings window to the user's options and the administrator's settings.
 * Setters bring field texts into range and keep dependent options consistent as they store a
 * change, while Enabled answers from the same two objects whether a control may be changed. The
 * model holds only references to them, so changes show at once to everyone who reads them, and
 * both must outlive it. Nothing here writes to disk.
 */
#include "store/SetupOptions.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace qlr {
namespace {

constexpr unsigned kMinuteMs = 60000;
constexpr int kOpaque = 255;
constexpr int kDailyBackup = 1;
constexpr int kLastBackupMode = 4;

// The box whose administrator switch also reaches a control inside it.
constexpr std::pair<std::string_view, std::string_view> kInsideBox[] = {
    {"ShowWindowOnStart", "OptionsBox"}, {"VerifyOnTop", "OptionsBox"},     {"AdvTrack", "OptionsBox"},
    {"ShortPhrase", "OptionsBox"},       {"PasswordStartup", "PasswordBox"}, {"PasswordPopup", "PasswordBox"},
    {"SetPasswordButton", "PasswordBox"}, {"FadeOutMode", "FadeBox"},       {"RollUpMode", "FadeBox"},
    {"MinimizeMode", "FadeBox"},         {"FadeTime", "FadeBox"},           {"FadeLevel", "FadeBox"},
    {"ClickThrough", "FadeBox"},         {"ShowHint", "HintBox"},           {"ShowHintKey", "HintBox"},
    {"ShowHintPhrase", "HintBox"},       {"ShowHintText", "HintBox"},       {"ShowHintWatch", "HintBox"},
    {"MonitorGroupDir", "ShareBox"},     {"ShareChanges", "ShareBox"},      {"ShowChangeMsg", "ShareBox"},
    {"GroupDirectory", "ShareBox"},      {"FindGroupDirButton", "ShareBox"}, {"LoadGroupDirFileButton", "ShareBox"},
    {"ShareList", "ShareBox"},           {"ShareAllButton", "ShareBox"},    {"ShareNoneButton", "ShareBox"},
    {"DataDirectory", "DataDirBox"},     {"FindDataDirButton", "DataDirBox"}, {"BackupTime", "AutoBackup"},
};

// The sharing path and its commands serve either mode; the shared groups serve share mode alone.
constexpr std::string_view kSharingPathControls[] = {"GroupDirectory", "FindGroupDirButton", "LoadGroupDirFileButton"};
constexpr std::string_view kShareModeControls[] = {"ShowChangeMsg", "ShareList", "ShareAllButton", "ShareNoneButton"};
constexpr std::string_view kHintDetails[] = {"ShowHintKey", "ShowHintPhrase", "ShowHintText", "ShowHintWatch"};
constexpr std::string_view kTargetColumns[] = {"Target window", "Target application"};
// Controls that follow "Save button usage statistics" whether or not the columns may change.
constexpr std::string_view kStatisticsFileControls[] = {"StatDirectory", "FindStatDirButton", "ShowStatsButton"};
// Controls that follow it only while the administrator lets the columns change.
constexpr std::string_view kStatisticsColumnControls[] = {"StatList", "StatIncName", "ResetDaily", "SaveSeparately"};

template <std::size_t N>
bool OneOf(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Swaps whole rows, so the tick travels with its name. When the row or its target lies outside the
// list, nothing moves and the index comes back as given, which also covers -1 for no selection.
int MoveRow(std::vector<CheckedItem>& rows, int index, int delta) {
  const int target = index + delta;
  if (index < 0 || index >= static_cast<int>(rows.size()) || target < 0 || target >= static_cast<int>(rows.size())) {
    return index;
  }
  std::swap(rows[static_cast<std::size_t>(index)], rows[static_cast<std::size_t>(target)]);
  return target;
}

// An index outside the list, such as -1, is ignored.
void Tick(std::vector<CheckedItem>& rows, int index, bool checked) {
  if (index >= 0 && index < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(index)].checked = checked;
}

}  // namespace

// Strips spaces, takes one optional sign, then accepts digits only. With the range 1 to 60 and
// fallback 5, " 70 " gives 60, "-3" gives 1, and "2.5" or "" gives 5.
int NumberFieldValue(std::string_view text, NumberRange range) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return range.fallback;
  std::int64_t value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return range.fallback;
    // Beyond every range anyway: stop counting before the number overflows.
    value = std::min<std::int64_t>(value * 10 + (ch - '0'), 1'000'000'000'000);
  }
  if (negative) value = -value;
  // Clamping comes before the cast, since the 64-bit value may be too large for an int.
  return static_cast<int>(std::clamp<std::int64_t>(value, range.min, range.max));
}

int FadeMinutes(std::string_view text) { return NumberFieldValue(text, kFadeTimeRange); }
int FadeLevelValue(std::string_view text) { return NumberFieldValue(text, kFadeLevelRange); }

FadeTimerAfterClose FadeTimerOnClose(const Options& options, int alpha) {
  // FadeTime is kept as text, so it is parsed and clamped again here: "5" gives 300000 ms, and the
  // upper end of 60 minutes gives 3600000, well within unsigned.
  const unsigned interval = static_cast<unsigned>(FadeMinutes(options.FadeTime)) * kMinuteMs;
  // Any opacity below 255 means a fade is under way or done; running or stopping the timer now
  // would interfere with it.
  if (alpha != kOpaque) return {interval, FadeTimerAfterClose::Action::LeaveAsIs};
  const bool anyMode = options.FadeOutMode || options.RollUpMode || options.MinimizeMode;
  return {interval, anyMode ? FadeTimerAfterClose::Action::Run : FadeTimerAfterClose::Action::Stop};
}

// Tests run from the strongest rule down: the control's own lock, the lock of the box around it,
// then the rules between options. PasswordPopup, for instance, needs itself and PasswordBox
// unlocked and PasswordStartup ticked. A name without a rule of its own is enabled once the locks
// let it through.
bool SetupOptionsModel::Enabled(std::string_view control) const {
  if (Locked(control)) return false;
  for (const auto& [inside, box] : kInsideBox) {
    if (inside == control && Locked(box)) return false;
  }
  if (control == "ClickThrough") return options_.FadeOutMode;
  if (OneOf(control, kHintDetails)) return options_.ShowHint;
  if (control == "PasswordPopup") return options_.PasswordStartup;
  if (OneOf(control, kSharingPathControls)) return admin_.Monitor || admin_.ShareChanges;
  if (OneOf(control, kShareModeControls)) return admin_.ShareChanges;
  if (control == "BackupTime") return options_.BackupFreq == kDailyBackup;
  if (control == "SaveStats" || OneOf(control, kStatisticsFileControls) || OneOf(control, kStatisticsColumnControls)) {
    return StatisticsControlEnabled(control);
  }
  return true;
}

// Called from Enabled after the control's own lock was tested, so only the statistics box and the
// switch are left to weigh.
bool SetupOptionsModel::StatisticsControlEnabled(std::string_view control) const {
  // In read-only mode the statistics box takes no changes at all.
  if (Locked("StatBox")) return false;
  // The switch itself must not depend on its own value, or it could not be turned on again.
  if (control == "SaveStats") return true;
  // The statistics switch decides only while the administrator leaves it to the user.
  const bool followsSwitch = !Locked("SaveStats");
  // With the switch locked, its value no longer matters and these controls stay enabled; otherwise
  // they need it ticked.
  if (OneOf(control, kStatisticsFileControls)) return !followsSwitch || admin_.SaveStats;
  if (followsSwitch && admin_.StatColumnsChangeable && !admin_.SaveStats) return false;
  // A ticked target column forces separate saving, so the box cannot be changed until the last
  // such column is unticked.
  if (control == "SaveSeparately" && followsSwitch && admin_.StatColumnsChangeable) return !TargetColumnTicked();
  return true;
}

bool SetupOptionsModel::SetAutoHideMode(AutoHideMode mode, bool checked) {
  // The order must match the values of AutoHideMode, because the mode is used as the index into
  // this array.
  bool* const modes[] = {&options_.FadeOutMode, &options_.RollUpMode, &options_.MinimizeMode};
  *modes[static_cast<int>(mode)] = checked;
  // Unticking a mode leaves the other two alone, so it is possible to have none chosen.
  if (checked) {
    for (int i = 0; i < 3; ++i) {
      if (i != static_cast<int>(mode)) *modes[i] = false;
    }
  }
  // Click through belongs to the fade alone: it goes whenever fading does.
  if (!options_.FadeOutMode) options_.ClickThrough = false;
  return checked;
}

bool SetupOptionsModel::AutoHideModeChecked(AutoHideMode mode) const {
  switch (mode) {
    case AutoHideMode::FadeOut: return options_.FadeOutMode;
    case AutoHideMode::RollUp: return options_.RollUpMode;
    case AutoHideMode::Minimize: return options_.MinimizeMode;
  }
  // Reached only by a value outside the enumeration.
  return false;
}

bool SetupOptionsModel::AnyAutoHideMode() const {
  return options_.FadeOutMode || options_.RollUpMode || options_.MinimizeMode;
}

bool SetupOptionsModel::SetFadeTime(std::string_view text) {
  // The text is replaced by the number it stands for, so "abc" is stored as "5" and "90" as "60".
  options_.FadeTime = std::to_string(FadeMinutes(text));
  return AnyAutoHideMode();
}

void SetupOptionsModel::SetFadeLevel(std::string_view text) { options_.FadeLevel = std::to_string(FadeLevelValue(text)); }

// A tick given while fading is off is not remembered: it is stored as false and does not return
// when fading is turned on.
void SetupOptionsModel::SetClickThrough(bool checked) { options_.ClickThrough = checked && options_.FadeOutMode; }

void SetupOptionsModel::SetStartDelay(std::string_view text) { options_.StartDelay = NumberFieldValue(text, kStartDelayRange); }

void SetupOptionsModel::SetTypeDelay(std::string_view text) { options_.TypeDelay = NumberFieldValue(text, kTypeDelayRange); }

// A mode outside the list goes to the nearer end: -1 becomes 0 and 7 becomes 4.
void SetupOptionsModel::SetBackupFreq(int mode) { options_.BackupFreq = std::clamp(mode, 0, kLastBackupMode); }

void SetupOptionsModel::SetSharingMode(SharingMode mode, bool checked, const SharingPathChooser& choosePath) {
  if (mode == SharingMode::Monitor) SetMonitorMode(admin_, checked, choosePath);
  if (mode == SharingMode::Share) SetShareMode(admin_, checked, choosePath);
}

// Looks at names, not positions, so the answer stays right after MoveStatColumn has reordered the
// rows.
bool SetupOptionsModel::TargetColumnTicked() const {
  return std::any_of(admin_.StatList.begin(), admin_.StatList.end(),
                     [](const CheckedItem& item) { return item.checked && OneOf(item.name, kTargetColumns); });
}

// Unticking the last target column does not untick SaveSeparately; it only leaves the user free to
// do so.
void SetupOptionsModel::SetStatColumn(int index, bool checked) {
  Tick(admin_.StatList, index, checked);
  // Target columns need one line per use: a snapshot cannot say which window a use went to.
  if (TargetColumnTicked()) admin_.SaveSeparately = true;
}

void SetupOptionsModel::SetStatNamePart(int index, bool checked) { Tick(admin_.StatIncName, index, checked); }

int SetupOptionsModel::MoveStatColumn(int index, int delta) { return MoveRow(admin_.StatList, index, delta); }

int SetupOptionsModel::MoveStatNamePart(int index, int delta) { return MoveRow(admin_.StatIncName, index, delta); }

void SetupOptionsModel::SetSaveSeparately(bool checked) {
  // Keeps the same rule as SetStatColumn from the other side: an untick has no effect while a
  // target column is ticked.
  admin_.SaveSeparately = checked || TargetColumnTicked();
}

}  // namespace qlr
