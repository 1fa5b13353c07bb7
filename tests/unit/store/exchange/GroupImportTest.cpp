// Merging a group file into the groups: an existing group keeps its own settings, clashes with
// other groups follow the administrator's Override, keys are released before they go, and the
// clipboard group keeps its mark.
#include <gtest/gtest.h>

#include "store/Colours.h"
#include "store/exchange/GroupImport.h"
#include "ExchangeFixture.h"

namespace qlr {
namespace {

using namespace exchangetest;

// Builds images by writing a group and reading it back, merges them into small hand-made tables
// and checks which side kept its values. Rules supplies the import settings, and RecordingKeys
// notes the key releases that a merge asks for. The target is found by group name without regard
// to case: a match is merged into, otherwise a group is appended. Most tests compare the imported
// group with one that was there before, and the clash tests run both with and without override.
GroupFileImage ImageOf(const GroupRec& group) {
  return ReadGroupFile(WriteGroupFile(group, ExportChoices{}, "", kKey), kKey).image;
}

// The two flags stand side by side and are easily swapped: Rules(true) overrides clashes,
// Rules(false, true) replaces buttons. The desktop size is filled in so that ordinary places are
// kept.
GroupImportRules Rules(bool overrideClashes = false, bool replace = false) {
  GroupImportRules rules;
  rules.overrideClashes = overrideClashes;
  rules.replaceButtons = replace;
  rules.desktopWidth = 1920;
  rules.desktopHeight = 1080;
  return rules;
}

TEST(GroupImport, AnExistingGroupMergesByCaptionAndKeepsItsOwnSettings) {
  GroupTable table;
  GroupRec mine;
  // Differs from the file's Mail in case alone, so the merge has to find this group and not create
  // a second one.
  mine.Name = "MAIL";
  mine.NumColumns = 5;
  mine.WindowLocationX = 7;
  mine.Password = "mine";
  mine.AddButton(Button("greeting", "old text"));
  mine.AddButton(Button("Local", "kept"));
  table.AppendGroup(mine);
  RecordingKeys keys;
  const ImportResult result = MergeGroupFile(table, ImageOf(FullGroup("Mail")), Rules(), keys);
  ASSERT_EQ(result.outcome, ImportOutcome::Imported);
  EXPECT_EQ(result.group, 1);
  EXPECT_FALSE(result.created);
  const GroupRec& g = table.Groups[1];
  EXPECT_EQ(g.Name, "MAIL");
  EXPECT_EQ(g.NumColumns, 5);
  EXPECT_EQ(g.WindowLocationX, 7);
  EXPECT_EQ(g.Password, "mine");
  EXPECT_EQ(g.MonitorApplication, "notepad.exe");  // monitors and the group key come from the file
  EXPECT_EQ(g.ShortcutKey, 0x0241);
  // Two own buttons plus three from the file, less the one both share, make four. Greeting stays
  // in place 1, Local in 2, and the new ones follow from 3.
  ASSERT_EQ(g.NumButtons(), 4);
  EXPECT_EQ(g.Buttons[1].Name, "Greeting");  // the file's spelling replaces the case
  EXPECT_EQ(g.Buttons[1].Text.substr(0, 5), "Dear ");
  EXPECT_EQ(g.Buttons[2].Text, "kept");
  EXPECT_EQ(g.Buttons[3].Name, "Sign");
  // Its keys were released before they changed; the caller registers them anew.
  EXPECT_EQ(keys.releasedGroups, std::vector<std::int32_t>{1});
}

TEST(GroupImport, ReplacingButtonsDropsThemAfterTheirKeysWereReleased) {
  GroupTable table;
  GroupRec mine;
  mine.Name = "Mail";
  // Old owns a key, so dropping it without a release would leave a registration that no button
  // answers to.
  mine.AddButton(Button("Old", "gone", 0x0251));
  table.AppendGroup(mine);
  RecordingKeys keys;
  MergeGroupFile(table, ImageOf(FullGroup()), Rules(false, true), keys);
  EXPECT_EQ(table.Groups[1].NumButtons(), 3);
  // A button that is not found gives -1, whereas a missing group gives 0.
  EXPECT_EQ(table.FindButton(1, "Old"), -1);
  EXPECT_EQ(keys.releasedGroups, std::vector<std::int32_t>{1});
}

// One button of another group that collides with the imported Greeting in a single field, and the
// side expected to win.
struct ClashCase {
  const char* name;
  bool overrideClashes;
  ButtonRec other;
  bool importedKeeps;  // the imported button keeps the clashing value
};

TEST(GroupImport, ButtonClashesFollowOverride) {
  // DGR and inbox are spelled in another case than in the file, so these rows also show that
  // phrases and watches clash regardless of case.
  const ClashCase cases[] = {
      {"phrase, imported loses", false, Button("X", "", 0, "DGR"), false},
      {"phrase, other loses", true, Button("X", "", 0, "DGR"), true},
      {"watch, imported loses", false, Button("X", "", 0, "", "inbox\xFA"), false},
      {"watch, other loses", true, Button("X", "", 0, "", "inbox\xFA"), true},
      {"key, imported loses", false, Button("X", "", 0x0242), false},
      {"key, other loses", true, Button("X", "", 0x0242), true},
  };
  for (const ClashCase& c : cases) {
    GroupTable table;
    GroupRec other;
    other.Name = "Other";
    other.AddButton(c.other);
    table.AppendGroup(other);
    RecordingKeys keys;
    // Other is group 1 and the file's group has a different name, so the import becomes group 2
    // and the clash really lies between two groups.
    const ImportResult result = MergeGroupFile(table, ImageOf(FullGroup()), Rules(c.overrideClashes), keys);
    const ButtonRec& imported = table.Groups[static_cast<std::size_t>(result.group)].Buttons[1];
    const ButtonRec& theirs = table.Groups[1].Buttons[1];
    // Each case fills exactly one field of the other button, so the filled field tells which pair
    // of values to compare.
    const bool keyCase = c.other.ShortcutKey != 0;
    const bool phraseCase = !c.other.ShortcutPhrase.empty();
    const bool importedHas = keyCase ? imported.ShortcutKey != 0
                                     : (phraseCase ? !imported.ShortcutPhrase.empty() : !imported.WindowWatch.empty());
    const bool otherHas = keyCase ? theirs.ShortcutKey != 0
                                  : (phraseCase ? !theirs.ShortcutPhrase.empty() : !theirs.WindowWatch.empty());
    // The two checks are opposites: one side keeps the value and the other loses it, never both or
    // neither.
    EXPECT_EQ(importedHas, c.importedKeeps) << c.name;
    EXPECT_EQ(otherHas, !c.importedKeeps) << c.name;
    // Only a key the other group loses has a registration to release.
    const bool released = !keys.releasedKeys.empty();
    EXPECT_EQ(released, keyCase && c.overrideClashes) << c.name;
  }
}

TEST(GroupImport, GroupClashesFollowOverride) {
  for (const bool overrideClashes : {false, true}) {
    GroupTable table;
    GroupRec other;
    other.Name = "Other";
    // Application, window and key clash at once, so one merge has to settle all three in the same
    // direction.
    other.MonitorApplication = "NOTEPAD.EXE";
    other.MonitorWindow = "untitled";
    other.ShortcutKey = 0x0241;
    table.AppendGroup(other);
    RecordingKeys keys;
    const ImportResult result = MergeGroupFile(table, ImageOf(FullGroup()), Rules(overrideClashes), keys);
    const GroupRec& imported = table.Groups[static_cast<std::size_t>(result.group)];
    const GroupRec& theirs = table.Groups[1];
    EXPECT_EQ(imported.MonitorApplication.empty(), !overrideClashes);
    EXPECT_EQ(theirs.MonitorApplication.empty(), overrideClashes);
    EXPECT_EQ(imported.MonitorWindow.empty(), !overrideClashes);
    EXPECT_EQ(theirs.MonitorWindow.empty(), overrideClashes);
    EXPECT_EQ(imported.ShortcutKey == 0, !overrideClashes);
    EXPECT_EQ(theirs.ShortcutKey == 0, overrideClashes);
    if (overrideClashes) {
      // The pair gives the group and the button. Buttons count from 1, so 0 stands for the key of
      // the group itself.
      EXPECT_EQ(keys.releasedKeys, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
    }
  }
}

TEST(GroupImport, ButtonsOfTheTargetGroupAreNotComparedWithEachOther) {
  GroupTable table;
  GroupRec mine = FullGroup();
  // Without override an imported phrase gives way to one used elsewhere. If the target's own
  // buttons counted, Greeting would lose its phrase to a neighbour in the very group being
  // updated.
  mine.Buttons[2].ShortcutPhrase = "dgr";  // the same phrase as the imported Greeting
  table.AppendGroup(mine);
  RecordingKeys keys;
  MergeGroupFile(table, ImageOf(FullGroup()), Rules(), keys);
  EXPECT_EQ(table.Groups[1].Buttons[1].ShortcutPhrase, "dgr");
}

TEST(GroupImport, APlaceBeyondTheDesktopMovesToTen) {
  struct PlaceCase {
    std::int32_t x, y, wantX, wantY;
    bool existing;
  };
  // The edge itself still counts as inside: 1920 stays, 1921 becomes 10. The axes are judged
  // apart, so in the last case X moves and Y keeps its 5.
  const PlaceCase cases[] = {{1920, 1080, 1920, 1080, false},
                             {1921, 1081, 10, 10, false},
                             {1921, 5, 10, 5, true}};
  for (const PlaceCase& c : cases) {
    GroupTable table;
    GroupRec file = FullGroup();
    file.WindowLocationX = c.x;
    file.WindowLocationY = c.y;
    // An existing group normally keeps its own place, but one that lies beyond the desktop is
    // moved all the same.
    if (c.existing) table.AppendGroup(file);
    RecordingKeys keys;
    const ImportResult result = MergeGroupFile(table, ImageOf(file), Rules(), keys);
    const GroupRec& g = table.Groups[static_cast<std::size_t>(result.group)];
    EXPECT_EQ(g.WindowLocationX, c.wantX) << c.x;
    EXPECT_EQ(g.WindowLocationY, c.wantY) << c.y;
  }
}

TEST(GroupImport, TheClipboardGroupKeepsItsMarkAndNoGroupTakesTheMark) {
  GroupTable table;
  GroupRec clip = FullGroup("Clipboard");
  clip.FileStamp = ClipboardGroupStamp;
  table.AppendGroup(clip);
  RecordingKeys keys;
  GroupImportRules rules = Rules();
  // An ordinary stamp, which a normal group would take over. Here it would wipe out the mark by
  // which the clipboard group is recognised.
  rules.fileStamp = 0x5A214800;
  MergeGroupFile(table, ImageOf(FullGroup("Clipboard")), rules, keys);
  EXPECT_TRUE(table.Groups[1].IsClipboardGroup());

  // The reverse case: a file stamp that happens to equal the mark must not turn Mail into a second
  // clipboard group.
  rules.fileStamp = ClipboardGroupStamp;
  const ImportResult result = MergeGroupFile(table, ImageOf(FullGroup("Mail")), rules, keys);
  EXPECT_FALSE(table.Groups[static_cast<std::size_t>(result.group)].IsClipboardGroup());
  EXPECT_EQ(table.FindClipboardGroup(), 1);
}

TEST(GroupImport, RefusedImportsChangeNothing) {
  GroupTable table;
  table.MaxGroups = 1;
  table.AppendGroup(MakeNewGroup("Only", 0));
  RecordingKeys keys;
  EXPECT_EQ(MergeGroupFile(table, ImageOf(FullGroup()), Rules(), keys).outcome, ImportOutcome::GroupLimit);
  EXPECT_EQ(table.GroupCount(), 1);

  // Raises the limit so that the following refusals can come from the image alone.
  table.MaxGroups = 10;
  GroupFileImage damaged = ImageOf(FullGroup());
  // A new group has to take its columns from the file, so a missing value refuses the import
  // before anything is appended.
  damaged.NumColumns.reset();
  EXPECT_EQ(MergeGroupFile(table, damaged, Rules(), keys).outcome, ImportOutcome::Damaged);
  EXPECT_EQ(table.GroupCount(), 1);
  // Checked before the successful merge below, which may release keys. Up to here a refusal must
  // not have cost a group its registrations.
  EXPECT_TRUE(keys.releasedGroups.empty());

  // An existing group never takes those lines, so it still merges.
  damaged.Name = "only";
  EXPECT_EQ(MergeGroupFile(table, damaged, Rules(), keys).outcome, ImportOutcome::Imported);

  // A group without a name could be neither chosen nor saved.
  GroupFileImage nameless = ImageOf(FullGroup());
  nameless.Name.clear();
  EXPECT_EQ(MergeGroupFile(table, nameless, Rules(), keys).outcome, ImportOutcome::Damaged);
  // Still 1, because the successful merge went into Only and the nameless image added nothing.
  EXPECT_EQ(table.GroupCount(), 1);
}

TEST(GroupImport, AVersionOneFileLeavesMonitorsAndKeysAlone) {
  GroupTable table;
  GroupRec mine = FullGroup();
  mine.MonitorApplication = "keep.exe";
  table.AppendGroup(mine);
  GroupFileImage image = ImageOf(FullGroup());
  // The group's monitors and key are plain values in the image, so an empty string could also mean
  // "cleared". The version is what tells the merge that the file never carried them.
  image.Version = 1;
  image.MonitorApplication.clear();
  image.ShortcutKey = 0;
  for (GroupFileButton& b : image.Buttons) {
    // Button fields can be absent by themselves, so here a missing value is enough to keep the
    // button's own key.
    b.ButtonColor.reset();
    b.ShortcutKey.reset();
    b.ShortcutPhrase.reset();
    b.WindowWatch.reset();
  }
  RecordingKeys keys;
  MergeGroupFile(table, image, Rules(), keys);
  const GroupRec& g = table.Groups[1];
  EXPECT_EQ(g.MonitorApplication, "keep.exe");
  EXPECT_EQ(g.ShortcutKey, 0x0241);
  EXPECT_EQ(g.Buttons[1].ShortcutKey, 0x0242);
  EXPECT_EQ(g.Buttons[1].ButtonColor, clBtnFace);
}

}  // namespace
}  // namespace qlr
