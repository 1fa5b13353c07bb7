// The settings window's option rules: exclusive auto-hide modes, what enables what, the clamps of
// the number fields, the statistics and sharing rules and the administrator's lock-down.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "store/SetupOptions.h"

namespace qlr {
namespace {

// Keeps a settings model together with the two records it works on. The model acts on these same
// objects: tests write to options or admin after construction and expect Enabled to follow, and
// expect its setters to show up in both records. The two records must be declared before model,
// because members are built in declaration order and model's initializer names them.
struct Model {
  Options options;
  AdminConfig admin;
  SetupOptionsModel model{options, admin};
};

// StateOf and the case tables fill this by position, so the order of the five flags must match in
// all of them.
struct ModeState {
  bool fadeOut, rollUp, minimize, clickThrough, clickThroughEnabled;
};

// Reads the four stored flags straight from the options, but the fifth through Enabled. A case
// therefore checks both what a setter stored and what the rules derive from it.
ModeState StateOf(Model& m) {
  return {m.options.FadeOutMode, m.options.RollUpMode, m.options.MinimizeMode, m.options.ClickThrough,
          m.model.Enabled("ClickThrough")};
}

// Checking a mode clears the other two, and click-through survives only with the fade. In the
// first case fading with click-through on becomes roll-up alone, with click-through both cleared
// and disabled. Unchecking a mode turns no other mode on.
TEST(SetupOptions, AutoHideModesExcludeEachOtherAndClickThroughBelongsToTheFade) {
  struct Case {
    const char* name;
    bool fadeOut, rollUp, minimize, clickThrough;  // before
    AutoHideMode mode;
    bool checked;
    ModeState after;
    // True in the three cases that check a mode and false in the three that uncheck one.
    bool restartsIdleTime;
  };
  const Case cases[] = {
      {"roll up while fading with click-through", true, false, false, true, AutoHideMode::RollUp, true,
       {false, true, false, false, false}, true},
      {"minimize while rolling up", false, true, false, false, AutoHideMode::Minimize, true,
       {false, false, true, false, false}, true},
      {"fade out while minimizing", false, false, true, false, AutoHideMode::FadeOut, true,
       {true, false, false, false, true}, true},
      {"fade out off", true, false, false, true, AutoHideMode::FadeOut, false, {false, false, false, false, false}, false},
      {"roll up off changes nothing else", false, true, false, false, AutoHideMode::RollUp, false,
       {false, false, false, false, false}, false},
      {"minimize off keeps nothing else on", false, false, true, false, AutoHideMode::Minimize, false,
       {false, false, false, false, false}, false},
  };
  for (const Case& c : cases) {
    Model m;
    // The starting flags are written directly rather than through SetAutoHideMode, so that no
    // earlier call of the tested setter shapes the state before the change.
    m.options.FadeOutMode = c.fadeOut;
    m.options.RollUpMode = c.rollUp;
    m.options.MinimizeMode = c.minimize;
    m.options.ClickThrough = c.clickThrough;
    // The setter must run before StateOf, which takes a snapshot and does not follow later
    // changes.
    const bool restart = m.model.SetAutoHideMode(c.mode, c.checked);
    const ModeState s = StateOf(m);
    EXPECT_EQ(s.fadeOut, c.after.fadeOut) << c.name;
    EXPECT_EQ(s.rollUp, c.after.rollUp) << c.name;
    EXPECT_EQ(s.minimize, c.after.minimize) << c.name;
    EXPECT_EQ(s.clickThrough, c.after.clickThrough) << c.name;
    EXPECT_EQ(s.clickThroughEnabled, c.after.clickThroughEnabled) << c.name;
    EXPECT_EQ(restart, c.restartsIdleTime) << c.name;
  }
}

// Text that is not a whole number gives the field's default, while a number out of range gives the
// nearer end. For the fade time that means "12x" reads as 5, "0" as 1 and a twenty-digit number as
// 60. Blanks around the number are accepted, as " 30 " shows.
TEST(SetupOptions, NumberFieldsTakeLettersNegativeAndHugeValuesSoundly) {
  struct Case {
    const char* text;
    NumberRange range;
    int value;
  };
  // The type delay case 4294967296 is 2 to the power of 32. Cut down to 32 bits it would be 0,
  // which is a valid type delay and would hide the overflow, so the expected value is the upper
  // end, 100.
  const Case cases[] = {
      {"7", kFadeTimeRange, 7},          {"abc", kFadeTimeRange, 5},        {"", kFadeTimeRange, 5},
      {"-", kFadeTimeRange, 5},          {"0", kFadeTimeRange, 1},          {"-12", kFadeTimeRange, 1},
      {"99999999999999999999", kFadeTimeRange, 60}, {"12x", kFadeTimeRange, 5}, {" 30 ", kFadeTimeRange, 30},
      {"9", kFadeLevelRange, 10},        {"255", kFadeLevelRange, 254},     {"x", kFadeLevelRange, 128},
      {"50", kStartDelayRange, 100},     {"1001", kStartDelayRange, 1000},  {"fast", kStartDelayRange, 250},
      {"-5", kTypeDelayRange, 0},        {"4294967296", kTypeDelayRange, 100}, {"", kTypeDelayRange, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFieldValue(c.text, c.range), c.value) << "'" << c.text << "'";

  // The setters must apply the same reading as NumberFieldValue before they store anything:
  // "letters" becomes 0, "123456789012" becomes 1000 and "-1" becomes 10.
  Model m;
  m.model.SetTypeDelay("letters");
  m.model.SetStartDelay("123456789012");
  m.model.SetFadeLevel("-1");
  EXPECT_EQ(m.options.TypeDelay, 0);
  EXPECT_EQ(m.options.StartDelay, 1000);
  // The fade level and the fade time are stored as text, so the corrected number is compared as a
  // string, not the text that was typed.
  EXPECT_EQ(m.options.FadeLevel, "10");
  // No mode flag was set on this model, so the result rests on the default options. It is true
  // although the text is no number and the default time of 5 is stored in its place.
  EXPECT_TRUE(m.model.SetFadeTime("soon")) << "fade out is on: the idle time starts anew";
  EXPECT_EQ(m.options.FadeTime, "5");
}

// The fade timer once the window closes: it runs whenever a mode is chosen (roll-up and hiding
// included), stops without one, and is left alone while the window is faded.
TEST(SetupOptions, TheFadeTimerAfterCloseRunsForEveryModeAndReadsABadTimeAsFive) {
  using Action = FadeTimerAfterClose::Action;
  // The interval is the corrected number of minutes times 60000. "2" gives 120000, "ten" falls
  // back to 5 minutes and gives 300000, and "100000" is limited to 60 minutes and gives 3600000.
  // The interval is expected even where the action is Stop or LeaveAsIs.
  struct Case {
    const char* name;
    bool fadeOut, rollUp, minimize;
    const char* fadeTime;
    // 255 stands for a window that is not faded. The case with 128 leaves the timer alone although
    // a mode is on, so the alpha value takes precedence over the mode there.
    int alpha;
    unsigned interval;
    Action action;
  };
  const Case cases[] = {
      {"fade out", true, false, false, "5", 255, 300000, Action::Run},
      {"roll up", false, true, false, "2", 255, 120000, Action::Run},
      {"minimize", false, false, true, "60", 255, 3600000, Action::Run},
      {"no mode", false, false, false, "5", 255, 300000, Action::Stop},
      {"faded window", true, false, false, "5", 128, 300000, Action::LeaveAsIs},
      {"time not a number", false, true, false, "ten", 255, 300000, Action::Run},
      {"time zero", true, false, false, "0", 255, 60000, Action::Run},
      {"time huge", true, false, false, "100000", 255, 3600000, Action::Run},
  };
  for (const Case& c : cases) {
    // FadeTimerOnClose takes the options and the alpha value directly, so no settings model is
    // needed here.
    Options o;
    o.FadeOutMode = c.fadeOut;
    o.RollUpMode = c.rollUp;
    o.MinimizeMode = c.minimize;
    o.FadeTime = c.fadeTime;
    const FadeTimerAfterClose timer = FadeTimerOnClose(o, c.alpha);
    EXPECT_EQ(timer.intervalMs, c.interval) << c.name;
    EXPECT_EQ(timer.action, c.action) << c.name;
  }
}

TEST(SetupOptions, HintDetailsFollowShowHintAndKeepTheirTicks) {
  Model m;
  // Set by hand so that the later check can show the tick surviving. ShowHintKey, checked beside
  // it, relies on its default instead.
  m.options.ShowHintText = true;
  m.model.SetShowHint(false);
  for (const char* detail : {"ShowHintKey", "ShowHintPhrase", "ShowHintText", "ShowHintWatch"}) {
    EXPECT_FALSE(m.model.Enabled(detail)) << detail;
  }
  // Switching the hint off may only disable the details. If it also cleared them, switching it on
  // again would lose the user's choices.
  EXPECT_TRUE(m.options.ShowHintKey);
  EXPECT_TRUE(m.options.ShowHintText);
  m.model.SetShowHint(true);
  EXPECT_TRUE(m.model.Enabled("ShowHintWatch"));
}

// The administrator's switches reach every control of their box, whatever the rules say.
TEST(SetupOptions, LockDownDisablesTheBoxesControlsAndTheRulesCannotEnableThem) {
  // A switch can name a whole box, a single control such as StartDelaySpin, or a control on which
  // another depends, as AutoBackup does for BackupTime.
  struct Case {
    const char* switchedOff;
    const char* control;
  };
  const Case cases[] = {
      {"FadeBox", "FadeOutMode"},       {"FadeBox", "ClickThrough"},     {"FadeBox", "FadeTime"},
      {"HintBox", "ShowHintKey"},       {"HintBox", "ShowHint"},         {"PasswordBox", "SetPasswordButton"},
      {"PasswordBox", "PasswordPopup"}, {"OptionsBox", "AdvTrack"},      {"DataDirBox", "FindDataDirButton"},
      {"StartDelaySpin", "StartDelaySpin"}, {"ShareBox", "ShareChanges"}, {"AutoBackup", "BackupTime"},
      {"StatBox", "SaveStats"},         {"StatBox", "ShowStatsButton"},  {"ShareBox", "ShareList"},
      {"ShareBox", "FindGroupDirButton"}, {"ShareBox", "ShareNoneButton"},
  };
  for (const Case& c : cases) {
    Model m;
    // These four settings satisfy the ordinary rules first: the pop-up password needs the start
    // password, the backup time needs frequency 1, and the statistics and sharing controls need
    // their own switches. Without them a control could be disabled for a reason other than the
    // administrator's switch.
    m.options.PasswordStartup = true;
    m.options.BackupFreq = 1;
    m.admin.SaveStats = true;
    m.admin.ShareChanges = true;
    // An assertion rather than an expectation: if the control is already disabled, the check after
    // the switch would prove nothing.
    ASSERT_TRUE(m.model.Enabled(c.control)) << c.control << " before the switch";
    m.admin.Enabled[c.switchedOff] = false;
    EXPECT_FALSE(m.model.Enabled(c.control)) << c.switchedOff << " -> " << c.control;
  }
}

TEST(SetupOptions, OtherEnablingRules) {
  Model m;
  EXPECT_FALSE(m.model.Enabled("PasswordPopup")) << "no password asked at start: nothing to ask on pop up";
  m.options.PasswordStartup = true;
  EXPECT_TRUE(m.model.Enabled("PasswordPopup"));
  // The range runs past both ends on purpose. Whatever is passed in, the stored frequency must lie
  // between 0 and 4.
  for (int mode = -3; mode <= 9; ++mode) {
    m.model.SetBackupFreq(mode);
    EXPECT_GE(m.options.BackupFreq, 0);
    EXPECT_LE(m.options.BackupFreq, 4);
    // Compared with the stored frequency and not with mode, because a mode out of range is stored
    // as a different value.
    EXPECT_EQ(m.model.Enabled("BackupTime"), m.options.BackupFreq == 1) << mode;
  }
}

TEST(SetupOptions, TargetColumnsForceSeparateEventsAndLockTheBoxUntilUnticked) {
  Model m;
  m.admin.StatColumnsChangeable = true;
  m.admin.SaveStats = true;
  // Each row is a column name and its tick. The calls below address rows by index from zero, so
  // index 1 is the target window.
  m.admin.StatList = {{"Date", false}, {"Target window", false}, {"Target application", false}};
  // Ticking a target column has two effects: it turns SaveSeparately on and locks its control, so
  // the setting cannot be taken away while the column depends on it.
  m.model.SetStatColumn(1, true);
  EXPECT_TRUE(m.admin.SaveSeparately);
  EXPECT_FALSE(m.model.Enabled("SaveSeparately"));
  // The setter has to refuse this by itself; a disabled control would not stop a direct call.
  m.model.SetSaveSeparately(false);
  EXPECT_TRUE(m.admin.SaveSeparately) << "a target column needs the event log";
  m.model.SetStatColumn(1, false);
  EXPECT_TRUE(m.model.Enabled("SaveSeparately"));
  EXPECT_TRUE(m.admin.SaveSeparately) << "unticking leaves the box ticked";

  // Without statistics the dependent controls rest, while the switch itself stays.
  m.model.SetSaveStats(false);
  // The columns are still changeable at this point, which is why StatList is among the controls
  // that go off with the statistics.
  for (const char* control : {"StatList", "StatIncName", "ResetDaily", "SaveSeparately", "StatDirectory",
                              "FindStatDirButton", "ShowStatsButton"}) {
    EXPECT_FALSE(m.model.Enabled(control)) << control;
  }
  EXPECT_TRUE(m.model.Enabled("SaveStats"));
  // Columns the administrator fixed do not follow the switch.
  m.admin.StatColumnsChangeable = false;
  EXPECT_TRUE(m.model.Enabled("StatList"));
}

// The function returns the row's index after the move, so a caller can keep the same row selected.
// A move past either end, or of a row that does not exist, returns the index it was given.
TEST(SetupOptions, StatisticsRowsMoveWithTheirTicksAndStopAtTheEnds) {
  Model m;
  m.admin.StatIncName = {{"User name", false}, {"Date", true}};
  EXPECT_EQ(m.model.MoveStatNamePart(1, -1), 0);
  // The whole row moves, name and tick together: the ticked date goes from index 1 to index 0.
  EXPECT_EQ(m.admin.StatIncName, (std::vector<CheckedItem>{{"Date", true}, {"User name", false}}));
  EXPECT_EQ(m.model.MoveStatNamePart(0, -1), 0) << "the first row stays first";
  EXPECT_EQ(m.model.MoveStatNamePart(1, 1), 1) << "the last row stays last";
  EXPECT_EQ(m.model.MoveStatNamePart(5, -1), 5) << "no such row";
}

// Monitor needs a file ending in .qgl and Share one ending in .qsf, and the comparison respects
// case, so .QGL is not accepted. In the third case the file has the wrong kind: the requested mode
// stays off and the mode that was on is cleared too, leaving both off.
TEST(SetupOptions, SharingModesExcludeEachOtherAndNeedAFileOfTheirKind) {
  struct Case {
    const char* name;
    const char* file;
    bool monitorBefore, shareBefore;
    SharingMode mode;
    bool checked;
    bool monitor, share;
  };
  const Case cases[] = {
      {"monitor with a list file", "S:\\Team\\Quillora.qgl", false, true, SharingMode::Monitor, true, true, false},
      {"share with a share file", "S:\\Team\\Quillora.qsf", true, false, SharingMode::Share, true, false, true},
      {"monitor without a list file", "S:\\Team\\Quillora.qsf", false, true, SharingMode::Monitor, true, false, false},
      {"extension in another case", "S:\\Team\\Quillora.QGL", false, false, SharingMode::Monitor, true, false, false},
      {"share off", "S:\\Team\\Quillora.qsf", false, true, SharingMode::Share, false, false, false},
  };
  for (const Case& c : cases) {
    Model m;
    m.admin.GroupFile = c.file;
    m.admin.Monitor = c.monitorBefore;
    m.admin.ShareChanges = c.shareBefore;
    // No function for choosing a file is passed, so a path of the wrong kind cannot be replaced
    // and the mode ends up off.
    m.model.SetSharingMode(c.mode, c.checked);
    EXPECT_EQ(m.admin.Monitor, c.monitor) << c.name;
    EXPECT_EQ(m.admin.ShareChanges, c.share) << c.name;
    // The path and its commands serve either mode; the shared groups share mode alone.
    for (const char* control : {"GroupDirectory", "FindGroupDirButton", "LoadGroupDirFileButton"}) {
      EXPECT_EQ(m.model.Enabled(control), c.monitor || c.share) << c.name << ": " << control;
    }
    for (const char* control : {"ShowChangeMsg", "ShareList", "ShareAllButton", "ShareNoneButton"}) {
      EXPECT_EQ(m.model.Enabled(control), c.share) << c.name << ": " << control;
    }
  }
}

// A mode checked without a path of its kind asks for one: it stays on only when one was chosen.
TEST(SetupOptions, AModeWithoutAPathOfItsKindAsksForOne) {
  Model m;
  m.admin.GroupFile = "S:\\Team\\Quillora.qgl";
  // Any value other than zero would do; it makes the later reset to 0 visible.
  m.admin.GroupFileAge = 77;
  int asked = 0;
  // An empty optional means that the user cancelled the choice. The counter shows that the
  // question was asked exactly once.
  m.model.SetSharingMode(SharingMode::Share, true, [&] {
    ++asked;
    return std::optional<std::string>();
  });
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(m.admin.ShareChanges) << "cancelled: off";
  EXPECT_FALSE(m.admin.Monitor) << "checking one mode leaves the other";
  // The chosen path has the right extension, so it replaces the old file and the mode goes on.
  m.model.SetSharingMode(SharingMode::Share, true, [] { return std::optional<std::string>("S:\\Team\\Quillora.qsf"); });
  EXPECT_TRUE(m.admin.ShareChanges);
  EXPECT_EQ(m.admin.GroupFile, "S:\\Team\\Quillora.qsf");
  EXPECT_EQ(m.admin.GroupFileAge, 0) << "a new path is read afresh";
  // The stored file now ends in .qsf, so this function must not be called. If it were, the counter
  // would reach 2 and its empty answer would count as a cancellation.
  m.model.SetSharingMode(SharingMode::Share, true, [&] {
    ++asked;
    return std::optional<std::string>();
  });
  EXPECT_EQ(asked, 1) << "a path of its kind is kept without asking";
  EXPECT_TRUE(m.admin.ShareChanges);
}

}  // namespace
}  // namespace qlr
