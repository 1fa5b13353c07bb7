#pragma once
#include <string>
#include <string_view>

#include "store/AdminFile.h"
#include "store/Options.h"
#include "store/exchange/SharingOptions.h"

namespace qlr {

// The settings window's number fields: their ranges and the values that stand when the text says
// nothing usable.
struct NumberRange {
  int min;
  int max;
  int fallback;
};
inline constexpr NumberRange kFadeTimeRange{1, 60, 5};
inline constexpr NumberRange kFadeLevelRange{10, 254, 128};
inline constexpr NumberRange kStartDelayRange{100, 1000, 250};
inline constexpr NumberRange kTypeDelayRange{0, 100, 0};

// A number field's text as its value: a text that is no whole number (letters, empty, a lone
// sign) gives the fallback; a number outside the range, however large, gives the nearer end.
int NumberFieldValue(std::string_view text, NumberRange range);
// The idle minutes and the faded opacity as the fade reads them.
int FadeMinutes(std::string_view text);
int FadeLevelValue(std::string_view text);

// The three ways of leaving the user alone when the button window is idle.
enum class AutoHideMode { FadeOut, RollUp, Minimize };

// What the fade timer does once the settings window closed.
struct FadeTimerAfterClose {
  enum class Action { Run, Stop, LeaveAsIs };
  unsigned intervalMs;
  Action action;
};
// alpha: the button window's opacity now (255 opaque). The timer runs whenever one of the three
// modes is chosen, so idle roll-up and hiding keep working; while the window is faded it is left
// to the fade.
FadeTimerAfterClose FadeTimerOnClose(const Options& options, int alpha);

// The settings window's options with their rules: what enables what, the exclusive auto-hide
// modes, the clamps of the number fields, and the administrator's lock-down. The window only shows
// this model and hands the user's changes to it; the rest of the program reads the options.
class SetupOptionsModel {
public:
  SetupOptionsModel(Options& options, AdminConfig& admin) : options_(options), admin_(admin) {}

  Options& Opts() { return options_; }
  const Options& Opts() const { return options_; }
  AdminConfig& Admin() { return admin_; }
  const AdminConfig& Admin() const { return admin_; }

  // Whether the control of that name may be changed now: the administrator's switches and the
  // rules between the options.
  bool Enabled(std::string_view control) const;

  // Auto-hide. Choosing a mode clears the other two; answers whether the idle time starts anew.
  bool SetAutoHideMode(AutoHideMode mode, bool checked);
  bool AutoHideModeChecked(AutoHideMode mode) const;
  bool AnyAutoHideMode() const;
  // Answers whether the idle time starts anew (one of the modes is chosen).
  bool SetFadeTime(std::string_view text);
  void SetFadeLevel(std::string_view text);
  void SetClickThrough(bool checked);

  void SetStartDelay(std::string_view text);
  void SetTypeDelay(std::string_view text);

  // Hints: the detail boxes keep their ticks while "Show button hint" is off.
  void SetShowHint(bool checked) { options_.ShowHint = checked; }

  // Backup: the automatic mode (0..4) and the time of the daily one.
  void SetBackupFreq(int mode);

  // Sharing: choosing a mode clears the other; a mode stays chosen only while the share file is of
  // its kind (".qgl" list file, ".qsf" share file). Checked without such a path, the mode asks
  // choosePath for one.
  void SetSharingMode(SharingMode mode, bool checked, const SharingPathChooser& choosePath = nullptr);

  // Statistics.
  void SetSaveStats(bool checked) { admin_.SaveStats = checked; }
  // A column ticked or not; a ticked target column ticks "Save events separate".
  void SetStatColumn(int index, bool checked);
  void SetStatNamePart(int index, bool checked);
  // A row moved one up (delta -1) or down (+1) with its tick; answers its new index (unchanged at
  // either end).
  int MoveStatColumn(int index, int delta);
  int MoveStatNamePart(int index, int delta);
  void SetResetDaily(bool checked) { admin_.ResetDaily = checked; }
  void SetSaveSeparately(bool checked);
  bool TargetColumnTicked() const;

private:
  bool Locked(std::string_view control) const { return !admin_.IsEnabled(std::string(control)); }
  bool StatisticsControlEnabled(std::string_view control) const;

  Options& options_;
  AdminConfig& admin_;
};

}  // namespace qlr
