/*
 * Merges a parsed group file into the group table. CheckGroupFileImport judges without changing
 * anything; MergeGroupFile then finds or adds the target group, brings in the group settings and
 * matches buttons by caption. Where another group already has the same monitor, phrase, watch text
 * or key, one rule holds: with overrideClashes the other group loses it, otherwise the imported
 * side does. The order matters: the target must be known before the clash index is built, and
 * replaced buttons must go before the caption index is.
 */
#include "store/exchange/GroupImport.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/AsciiCase.h"
#include "store/Colours.h"
#include "store/exchange/ButtonCaptionIndex.h"

namespace qlr {

namespace {

constexpr std::int32_t kOffScreenReplacement = 10;

using ButtonPlace = std::pair<std::int32_t, std::int32_t>;  // group, button

// The phrases, watch texts and keys of the buttons of every group but the target, built once, so
// checking the imported buttons for clashes never scans the table per button.
class ClashIndex {
public:
  ClashIndex(GroupTable& table, std::int32_t target) : table_(table) {
    for (std::int32_t g = 1; g <= table.GroupCount(); ++g) {
      // The target is left out so that importing a group again does not make its buttons clash
      // with their own earlier copies.
      if (g == target) continue;
      const GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
      for (std::int32_t b = 1; b <= group.NumButtons(); ++b) {
        const ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
        // Texts are indexed in upper case, so "btw" and "BTW" clash. Empty texts and key 0 mean
        // unset and never clash.
        if (!button.ShortcutPhrase.empty()) phrases_[AsciiUpperCase(button.ShortcutPhrase)].push_back({g, b});
        if (!button.WindowWatch.empty()) watches_[AsciiUpperCase(button.WindowWatch)].push_back({g, b});
        if (button.ShortcutKey != 0) keys_[button.ShortcutKey].push_back({g, b});
      }
    }
  }

  // Applies the clash rules to one imported button.
  void Settle(ButtonRec& imported, bool overrideClashes, ImportHotKeys& hotKeys) {
    // Changes the imported button in place, so it must already hold the values from the file.
    SettleText(phrases_, imported.ShortcutPhrase, overrideClashes, &ButtonRec::ShortcutPhrase);
    SettleText(watches_, imported.WindowWatch, overrideClashes, &ButtonRec::WindowWatch);
    if (imported.ShortcutKey == 0) return;
    const auto found = keys_.find(imported.ShortcutKey);
    if (found == keys_.end()) return;
    if (!overrideClashes) {
      imported.ShortcutKey = 0;
      return;
    }
    for (const auto& [g, b] : found->second) {
      // The key is released while the owner's record still holds it, and only then set to 0.
      hotKeys.ReleaseKey(g, b);
      Button(g, b).ShortcutKey = 0;
    }
    // No other group holds this key any more, so a later imported button with the same key finds
    // no owner.
    keys_.erase(found);
  }

private:
  using TextOwners = std::unordered_map<std::string, std::vector<ButtonPlace>>;

  ButtonRec& Button(std::int32_t g, std::int32_t b) {
    return table_.Groups[static_cast<std::size_t>(g)].Buttons[static_cast<std::size_t>(b)];
  }

  // The index and the field must belong together, as clearing goes through field. If two other
  // buttons hold "BTW" and "btw" is imported, overriding clears both; otherwise only the imported
  // text is cleared.
  void SettleText(TextOwners& owners, std::string& imported, bool overrideClashes, std::string ButtonRec::*field) {
    if (imported.empty()) return;
    const auto found = owners.find(AsciiUpperCase(imported));
    if (found == owners.end()) return;
    if (!overrideClashes) {
      imported.clear();
      return;
    }
    for (const auto& [g, b] : found->second) (Button(g, b).*field).clear();
    owners.erase(found);
  }

  GroupTable& table_;
  TextOwners phrases_;
  TextOwners watches_;
  std::unordered_map<std::int32_t, std::vector<ButtonPlace>> keys_;
};

// The group rules of a version 3 or 4 file: monitors and the show key that another group has too.
void SettleGroupClashes(GroupTable& table, std::int32_t target, bool overrideClashes, ImportHotKeys& hotKeys) {
  GroupRec& imported = table.Groups[static_cast<std::size_t>(target)];
  for (std::int32_t g = 1; g <= table.GroupCount(); ++g) {
    if (g == target) continue;
    GroupRec& other = table.Groups[static_cast<std::size_t>(g)];
    for (std::string GroupRec::*field : {&GroupRec::MonitorApplication, &GroupRec::MonitorWindow}) {
      std::string& mine = imported.*field;
      std::string& theirs = other.*field;
      // Once the imported text is cleared it is empty, so the remaining groups are skipped for
      // that field. When overriding, the loop goes on and clears it in every group that has it.
      if (mine.empty() || AsciiUpperCase(mine) != AsciiUpperCase(theirs)) continue;
      (overrideClashes ? theirs : mine).clear();
    }
    if (imported.ShortcutKey != 0 && imported.ShortcutKey == other.ShortcutKey) {
      if (overrideClashes) {
        // Button 0 stands for the group's own show key, as real buttons start at 1.
        hotKeys.ReleaseKey(g, 0);
        other.ShortcutKey = 0;
      } else {
        imported.ShortcutKey = 0;
      }
    }
  }
}

void TakeButton(ButtonRec& button, const GroupFileButton& from) {
  button.Name = from.Name;
  button.TextColor = from.TextColor;
  // A version 1 file has no button colour, so even an existing button goes back to the button
  // face. The three optional fields below work the other way: when the file does not carry them,
  // the button keeps what it had.
  button.ButtonColor = from.ButtonColor.value_or(clBtnFace);
  button.Hint = from.Hint;
  button.Text = from.Text;
  if (from.ShortcutKey) button.ShortcutKey = *from.ShortcutKey;
  if (from.ShortcutPhrase) button.ShortcutPhrase = *from.ShortcutPhrase;
  if (from.WindowWatch) button.WindowWatch = *from.WindowWatch;
}

}  // namespace

ImportResult TakeImportTarget(GroupTable& table, GroupRec fresh, ImportHotKeys& keys) {
  // FindGroup gives 0 when no group has the name. The lookup runs before fresh is moved from.
  ImportResult result{ImportOutcome::Imported, table.FindGroup(fresh.Name), false};
  if (result.group == 0) {
    result.group = table.AppendGroup(std::move(fresh));
    result.created = true;
  } else {
    // For an existing group fresh is dropped. Its keys are released here, before the merge
    // overwrites the numbers they were registered under.
    keys.ReleaseGroupKeys(result.group);
  }
  return result;
}

ImportOutcome CheckGroupFileImport(const GroupTable& table, const GroupFileImage& image) {
  // A group needs a name to be chosen, shown and saved by.
  if (image.Name.empty()) return ImportOutcome::Damaged;
  // Imported means only that the merge may go ahead. This test comes before the limit, so a full
  // table still accepts a file for a group it already has.
  if (table.FindGroup(image.Name) != 0) return ImportOutcome::Imported;
  if (table.GroupCount() >= table.MaxGroups) return ImportOutcome::GroupLimit;
  // Only a new group takes its columns and place from the file.
  if (!image.NumColumns || !image.WindowLocationX || !image.WindowLocationY) return ImportOutcome::Damaged;
  return ImportOutcome::Imported;
}

ImportResult MergeGroupFile(GroupTable& table, const GroupFileImage& image, const GroupImportRules& rules,
                            ImportHotKeys& keys) {
  if (const ImportOutcome check = CheckGroupFileImport(table, image); check != ImportOutcome::Imported) {
    return {check, 0, false};
  }
  // A new group takes its settings from the file; an existing one keeps its own.
  GroupRec fresh;
  fresh.Name = image.Name;
  if (table.FindGroup(image.Name) == 0) {
    // The three values can be dereferenced because the check above refuses a new group that lacks
    // one of them.
    fresh.NumColumns = *image.NumColumns;
    fresh.WindowLocationX = *image.WindowLocationX;
    fresh.WindowLocationY = *image.WindowLocationY;
    fresh.RememberPosition = image.RememberPosition;
    fresh.Password = image.Password;
  }
  const ImportResult result = TakeImportTarget(table, std::move(fresh), keys);
  const std::int32_t target = result.group;

  // Taken only after TakeImportTarget, which may add a record to table.Groups.
  GroupRec& group = table.Groups[static_cast<std::size_t>(target)];
  // Keeps only the unused slot 0. Without replaceButtons, existing buttons that the file does not
  // name stay.
  if (rules.replaceButtons) group.Buttons.resize(1);
  // Applies to existing groups too. With a width of 1920, an X of 2000 becomes 10, while 1920
  // itself stays.
  if (group.WindowLocationX > rules.desktopWidth) group.WindowLocationX = kOffScreenReplacement;
  if (group.WindowLocationY > rules.desktopHeight) group.WindowLocationY = kOffScreenReplacement;
  // Older files carry none of these, so the group keeps its own. From version 3 on they are
  // replaced even by empty values, and clashes are settled once they are in the table.
  if (image.Version >= 3) {
    group.MonitorApplication = image.MonitorApplication;
    group.MonitorWindow = image.MonitorWindow;
    group.ShortcutKey = image.ShortcutKey;
    SettleGroupClashes(table, target, rules.overrideClashes, keys);
  }

  ClashIndex clashes(table, target);
  ButtonCaptionIndex captions(group);
  for (const GroupFileButton& from : image.Buttons) {
    // The reference is used for this round only, since the next FindOrAppend may grow the button
    // list. TakeButton must come before Settle, which checks the values it copied.
    ButtonRec& button = captions.FindOrAppend(group, from.Name);
    TakeButton(button, from);
    clashes.Settle(button, rules.overrideClashes, keys);
  }
  // Replaces the earlier setting of an existing group as well, so each import decides anew whether
  // its buttons can be edited.
  group.EditAllowed = rules.editAllowed;
  // The clipboard group's stamp is its mark, and the mark is no stamp a file may give.
  if (rules.fileStamp && !group.IsClipboardGroup() && *rules.fileStamp != ClipboardGroupStamp) {
    group.FileStamp = *rules.fileStamp;
  }
  return result;
}

}  // namespace qlr
