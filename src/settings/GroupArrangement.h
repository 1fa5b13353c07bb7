#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/GroupTable.h"

namespace qlr {

// The groups page's work on the group order and on the buttons of a group, apart from its lists
// and menus. Rows of a button list count from 0: row r shows button r + 1. Every command takes
// the rows the user selected by their index, so buttons with the same caption never stand in for
// each other.

// A run of rows first..last of a list.
struct RowRun {
  int first = 0;
  int last = 0;
};

enum class SelectionShape { FewerThanTwo, Contiguous, Broken };
struct RowSelection {
  SelectionShape shape = SelectionShape::FewerThanTwo;
  RowRun run;  // the selected run when Contiguous
};

// What the selection of a list is for the sort commands: fewer than two rows, one unbroken run of
// rows, or rows with a gap between them.
RowSelection ContiguousSelection(const std::vector<bool>& selected);

// "Sort Groups" without a selection: the whole list, without regard to the case of ASCII letters;
// equal names keep their order.
void SortNamesIgnoringCase(std::vector<std::string>& names);
// "Sort Groups" with a selection: exactly rows first..last, by upper-cased name compared byte by
// byte (accented capitals come after 'Z'); the other rows stay where they are.
void SortNameRun(std::vector<std::string>& names, RowRun run);
// "Sort Buttons" with a selection of rows first..last: exactly their buttons, the same way.
void SortButtonRun(GroupRec& group, RowRun run);

// What a command over several rows did: how many buttons it changed, and whether it stopped at
// the group's last button (the user is then told; what was done before stays done).
struct RowsDone {
  int done = 0;
  bool stoppedAtLastButton = false;
};

// The selected rows in descending order without repeats or rows the group does not have: a
// command that removes buttons works from the end, so the rows left to do keep their buttons.
std::vector<int> RowsLastToFirst(const GroupRec& group, std::vector<int> rows);

// "Delete Button": the buttons of the rows go, last row first; each one's hot key is released
// first (releaseHotKey gets group and button while the button is still there). The group keeps
// at least one button.
RowsDone DeleteButtonRows(GroupTable& table, int group, const std::vector<int>& rows,
                          const std::function<void(int group, int button)>& releaseHotKey);

// "Move to group": the buttons of the rows go whole (shortcut key, hot key, phrase, watch and use
// counts) to the end of the target, keeping their order; the source keeps at least one button.
// Nothing for the same group.
RowsDone MoveButtonRows(GroupTable& table, int source, const std::vector<int>& rows, int target);

// "Copy to group": copies of the buttons of the rows, in row order, at the end of the target (the
// same group too). A copy has no shortcut key, hot key or phrase and keeps everything else.
int CopyButtonRows(GroupTable& table, int source, const std::vector<int>& rows, int target);
ButtonRec CopyForAnotherPlace(const ButtonRec& source);

// "Clear Button" in the clipboard group: the entries of the rows lose their text and colour, take
// the placeholder word as caption (the word an empty
// data-file password answer stands for) and go to the end; the other entries keep their order.
void ClearEntryRows(GroupRec& group, const std::vector<int>& rows);

// "Button Color": both colours on the buttons of every row.
void ColourButtonRows(GroupRec& group, const std::vector<int>& rows, std::int32_t textColor, std::int32_t faceColour);

}  // namespace qlr
