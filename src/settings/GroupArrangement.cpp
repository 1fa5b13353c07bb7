/*
 * Turns rows the user selected into changes to button and group lists, without touching a window.
 * Row lists pass through RowsLastToFirst, which drops what the group does not have, and each row r
 * then becomes index r + 1 of Buttons. Deleting and moving stop before a group would lose its last
 * button and report this in RowsDone. Sorting takes the run that ContiguousSelection finds.
 */
#include "settings/GroupArrangement.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "BuildSettings.h"
#include "base/AsciiCase.h"
#include "base/UpperCaseOrder.h"

namespace qlr {

namespace {

// Groups count from 1, so 0, which callers use for no group, fails here as does a number past
// GroupCount.
bool ValidGroup(const GroupTable& table, int group) { return group >= 1 && group <= table.GroupCount(); }

GroupRec& GroupAt(GroupTable& table, int group) { return table.Groups[static_cast<std::size_t>(group)]; }

// The selected rows in ascending order, each once, only rows the group has.
std::vector<int> RowsFirstToLast(const GroupRec& group, std::vector<int> rows) {
  // Copies are appended one after another, so they need ascending rows where removals need
  // descending ones.
  std::vector<int> result = RowsLastToFirst(group, std::move(rows));
  std::reverse(result.begin(), result.end());
  return result;
}

}  // namespace

RowSelection ContiguousSelection(const std::vector<bool>& selected) {
  RowSelection result;
  const int count = static_cast<int>(std::count(selected.begin(), selected.end(), true));
  if (count < 2) return result;
  const int first = static_cast<int>(std::find(selected.begin(), selected.end(), true) - selected.begin());
  // With count rows selected, an unbroken run must end at first + count - 1. Rows 1 and 2 give
  // 1..2, both selected, so Contiguous; rows 0 and 2 give 0..1, where row 1 is not selected, so
  // Broken. The end stays inside the vector, as count selected rows lie at or after first.
  const int last = first + count - 1;
  const bool unbroken = std::all_of(selected.begin() + first, selected.begin() + last + 1, [](bool row) { return row; });
  result.shape = unbroken ? SelectionShape::Contiguous : SelectionShape::Broken;
  result.run = {first, last};
  return result;
}

void SortNamesIgnoringCase(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return AsciiUpperCase(a) < AsciiUpperCase(b); });
}

void SortNameRun(std::vector<std::string>& names, RowRun run) {
  const int count = static_cast<int>(names.size());
  // A run that does not fit the list, or has fewer than two rows, changes nothing.
  if (run.first < 0 || run.last >= count || run.first >= run.last) return;
  // The upper bound handed over is one below the last element, here and in SortButtonRun: rows
  // 2..5 pass 2 and 4 here, and as buttons 3..6 they pass 3 and 5 there.
  BubbleSortByUpperName(names, run.first, run.last - 1, [](const std::string& name) -> const std::string& { return name; });
}

void SortButtonRun(GroupRec& group, RowRun run) {
  if (run.first < 0 || run.last >= group.NumButtons() || run.first >= run.last) return;
  // Row r is button r + 1: buttons first + 1 .. last + 1.
  BubbleSortByUpperName(group.Buttons, run.first + 1, run.last,
                        [](const ButtonRec& button) -> const std::string& { return button.Name; });
}

std::vector<int> RowsLastToFirst(const GroupRec& group, std::vector<int> rows) {
  rows.erase(std::remove_if(rows.begin(), rows.end(), [&group](int row) { return row < 0 || row >= group.NumButtons(); }),
             rows.end());
  // Sorting must come before unique, which only drops equal neighbours. In a group of five buttons
  // the rows 1, 4, 1, 9 become 4, 1.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

RowsDone DeleteButtonRows(GroupTable& table, int group, const std::vector<int>& rows,
                          const std::function<void(int group, int button)>& releaseHotKey) {
  RowsDone result;
  if (!ValidGroup(table, group)) return result;
  GroupRec& record = GroupAt(table, group);
  for (const int row : RowsLastToFirst(record, rows)) {
    // Tested before each removal: with all three rows of a three-button group, buttons 3 and 2 go,
    // button 1 stays and done is 2.
    if (record.NumButtons() < 2) {
      result.stoppedAtLastButton = true;
      break;
    }
    const int button = row + 1;
    if (record.Buttons[static_cast<std::size_t>(button)].HotKeyAtom != 0 && releaseHotKey) releaseHotKey(group, button);
    record.DeleteButton(button);
    ++result.done;
  }
  return result;
}

RowsDone MoveButtonRows(GroupTable& table, int source, const std::vector<int>& rows, int target) {
  RowsDone result;
  if (!ValidGroup(table, source) || !ValidGroup(table, target) || source == target) return result;
  GroupRec& from = GroupAt(table, source);
  GroupRec& to = GroupAt(table, target);
  // Taken from the end, each goes in before the ones already moved: the target gets them in the
  // order they had.
  const auto insertAt = to.Buttons.end() - to.Buttons.begin();
  // The insert position is kept as an offset because an insert may invalidate iterators. The
  // moved-from button is removed from the source right after, before the next row is looked at.
  for (const int row : RowsLastToFirst(from, rows)) {
    if (from.NumButtons() < 2) {
      result.stoppedAtLastButton = true;
      break;
    }
    const int button = row + 1;
    to.Buttons.insert(to.Buttons.begin() + insertAt, std::move(from.Buttons[static_cast<std::size_t>(button)]));
    from.DeleteButton(button);
    ++result.done;
  }
  return result;
}

ButtonRec CopyForAnotherPlace(const ButtonRec& source) {
  ButtonRec copy = source;
  // The cleared atom also means that DeleteButtonRows makes no release call for the copy.
  copy.ShortcutKey = 0;
  copy.HotKeyAtom = 0;
  copy.ShortcutPhrase.clear();
  return copy;
}

int CopyButtonRows(GroupTable& table, int source, const std::vector<int>& rows, int target) {
  if (!ValidGroup(table, source) || !ValidGroup(table, target)) return 0;
  // Copies first, then appended: a copy into the same group never shifts a row still to copy.
  std::vector<ButtonRec> copies;
  const GroupRec& from = GroupAt(table, source);
  for (const int row : RowsFirstToLast(from, rows)) {
    copies.push_back(CopyForAnotherPlace(from.Buttons[static_cast<std::size_t>(row + 1)]));
  }
  GroupRec& to = GroupAt(table, target);
  for (ButtonRec& copy : copies) to.AddButton(std::move(copy));
  return static_cast<int>(copies.size());
}

void ClearEntryRows(GroupRec& group, const std::vector<int>& rows) {
  // Last row first: each cleared entry goes to the end before the ones cleared after it, so the
  // cleared entries keep their order there.
  const std::vector<int> order = RowsLastToFirst(group, rows);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int button = order[i] + 1;
    ButtonRec& entry = group.Buttons[static_cast<std::size_t>(button)];
    entry.Text.clear();
    entry.TextColor = 0;
    entry.Name = build::EmptyPasswordSubstitute;
    // The i-th cleared entry takes the i-th place from the end. With five entries and rows 1 and
    // 3, button 4 goes to place 5, then button 2 to place 4. The fields are set before the move,
    // since entry refers to the slot and not to the button that leaves it.
    group.MoveButton(button, group.NumButtons() - static_cast<int>(i));
  }
}

void ColourButtonRows(GroupRec& group, const std::vector<int>& rows, std::int32_t textColor, std::int32_t faceColour) {
  // The order does not matter here; RowsLastToFirst serves to drop rows the group lacks.
  for (const int row : RowsLastToFirst(group, rows)) {
    ButtonRec& button = group.Buttons[static_cast<std::size_t>(row + 1)];
    button.TextColor = textColor;
    button.ButtonColor = faceColour;
  }
}

}  // namespace qlr
