#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/GroupRec.h"
#include "store/exchange/ExportChoices.h"

namespace qlr {

// The group file (".qgf"): one group and its buttons, one field a line, names and texts
// enciphered line by line under the group-file key. Written as version 4; versions 1 to 4 are
// read. The key is always an argument: the data file's own cipher is never involved.

inline constexpr char kGroupFileMark[] = "Quillora Group File";
inline constexpr char kGroupFileHeader[] = "Quillora Group File V4";
inline constexpr char kEditFreely[] = "Enable";

// One button block as the file carries it. Fields a version does not carry are left out.
struct GroupFileButton {
  std::string Name;
  std::int32_t TextColor = 0;
  std::optional<std::int32_t> ButtonColor;  // version 2 and later
  std::string Hint;
  std::string Text;
  std::optional<std::int32_t> ShortcutKey;      // version 3 and later
  std::optional<std::string> ShortcutPhrase;    // version 3 and later
  std::optional<std::string> WindowWatch;       // version 4
};

// A whole group file, read before anything in the table changes.
struct GroupFileImage {
  int Version = 4;
  std::string Name;
  // Lines 4 to 6 are numbers only when read: an existing group never takes them, so a file whose
  // lines there are damaged can still merge into it.
  std::optional<std::int32_t> NumColumns;
  std::optional<std::int32_t> WindowLocationX;
  std::optional<std::int32_t> WindowLocationY;
  bool RememberPosition = false;
  std::string Password;
  // Version 3 and later.
  std::string MonitorApplication;
  std::string MonitorWindow;
  std::int32_t ShortcutKey = 0;
  std::vector<GroupFileButton> Buttons;
  // "Enable", or the edit password that guards the group.
  std::string EditLock;

  bool EditableFreely() const { return EditLock == kEditFreely; }
};

enum class GroupFileProblem {
  None,
  NotAGroupFile,  // short or undecipherable header
  Damaged,        // a group file that ends early or holds a non-number where a count belongs
};

struct GroupFileRead {
  GroupFileProblem problem = GroupFileProblem::None;
  GroupFileImage image;
};

// The file's text as written for the group; editPassword guards it when choices.Protect is set.
std::string WriteGroupFile(const GroupRec& group, const ExportChoices& choices, std::string_view editPassword,
                           std::string_view key);

// Reads a whole group file; nothing of a file with a problem is used.
GroupFileRead ReadGroupFile(std::string_view text, std::string_view key);

}  // namespace qlr
