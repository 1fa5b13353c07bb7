#include "editor/ButtonFieldCheck.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "base/StoredTextCodes.h"
#include "base/TextFunctions.h"
#include "engine/ItemSyntax.h"
#include "triggers/WatchList.h"

namespace qlr {

namespace {

struct ButtonAt {
  int group = 0;
  int button = 0;
};

const ButtonRec* RecordAt(const GroupTable& table, int group, int button) {
  if (group < 1 || group > table.GroupCount()) return nullptr;
  const GroupRec& owner = table.Groups[static_cast<std::size_t>(group)];
  if (button < 1 || button > owner.NumButtons()) return nullptr;
  return &owner.Buttons[static_cast<std::size_t>(button)];
}

// " button in the Work group." and what precedes it in the messages that name another button.
std::string InUseBy(const GroupTable& table, ButtonAt other) {
  return " is already in use by the\n" + RecordAt(table, other.group, other.button)->Name + " button in the " +
         table.Groups[static_cast<std::size_t>(other.group)].Name + " group.";
}

// The first other button whose phrase is the phrase, as typing matches it (ASCII letters in any case).
std::optional<ButtonAt> PhraseOwner(const GroupTable& table, const PhraseIndex& phrases, ButtonAt self,
                                    const std::string& phrase) {
  for (const PhraseIndex::Match& match : phrases.FindAll(phrase)) {
    if (match.group == self.group && match.button == self.button) continue;
    const ButtonRec* other = RecordAt(table, match.group, match.button);
    if (other != nullptr && SameTextAscii(other->ShortcutPhrase, phrase)) return ButtonAt{match.group, match.button};
  }
  return std::nullopt;
}

// The first other button that watches for the same title, whatever its match mode: the watch list
// compares titles upper-cased, so titles that differ only in case watch for the same windows.
std::optional<ButtonAt> WatchOwner(const GroupTable& table, ButtonAt self, const std::string& title) {
  const std::string upper = AsciiUpperCase(title);
  for (const WatchRec& entry : FindWatchEntries(table.WatchList, upper)) {
    if (entry.WatchButton == 0) continue;  // a group's monitored title, not a button's watch
    if (entry.WatchGroup == self.group && entry.WatchButton == self.button) continue;
    const ButtonRec* other = RecordAt(table, entry.WatchGroup, entry.WatchButton);
    if (other != nullptr && DecodeWindowWatch(other->WindowWatch, 0, 0).WatchText == upper) {
      return ButtonAt{entry.WatchGroup, entry.WatchButton};
    }
  }
  return std::nullopt;
}

bool IsLineCodeByte(char c) {
  return c == textcode::StoredCarriageReturn || c == textcode::StoredLineFeed || c == textcode::StoredTab;
}

// The first byte that the stored form reads as a line code and the text holds where it can not
// stay a character: inside an item other than a run item. Plain text types it and a run item's
// file name keeps it (the stored form marks it); other items hand their text on unexpanded.
std::optional<char> LineCodeByteInItem(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    const std::size_t end = i + std::max<std::size_t>(1, FindEndBracket(text.substr(i)));
    const std::string upper = AsciiUpperCase(text.substr(i, std::min<std::size_t>(8, end - i)));
    const bool runItem = upper.starts_with("{RUN ") || upper.starts_with("{RUNMIN ");
    if (!runItem) {
      const auto code = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(i),
                                     text.begin() + static_cast<std::ptrdiff_t>(end), IsLineCodeByte);
      if (code != text.begin() + static_cast<std::ptrdiff_t>(end)) return *code;
    }
    i = end - 1;
  }
  return std::nullopt;
}

bool IsWatchMarker(char c) { return c >= textcode::WatchTitleBegins && c <= textcode::WatchPressAutomatically; }

}  // namespace

std::optional<std::string> CheckButtonFields(const GroupTable& table, const PhraseIndex& phrases, int group, int button,
                                             ButtonFields& fields) {
  const ButtonAt self{group, button};
  fields.name = std::string(Trim(fields.name));
  if (fields.name.empty()) return "Please enter a name for the button.";

  if (fields.text.empty()) return "Please enter text for the button to type.";
  const bool clipboardGroup = group >= 0 && group <= table.GroupCount() &&
                              table.Groups[static_cast<std::size_t>(group)].IsClipboardGroup();
  if (!clipboardGroup) {
    if (const auto code = LineCodeByteInItem(fields.text)) {
      return "The \"" + std::string(1, *code) + "\" character can not be kept inside an item of a button's text, " +
             "only in plain text and in the file name of a run item. Please remove it.";
    }
  }

  if (!fields.phrase.empty()) {
    if (fields.phrase.find_first_not_of(' ') == std::string::npos) {
      fields.phrase.clear();
    } else if (const auto other = PhraseOwner(table, phrases, self, fields.phrase)) {
      return "The \"" + fields.phrase + "\" shortcut phrase" + InUseBy(table, *other);
    }
  }

  if (!fields.watchTitle.empty()) {
    if (Trim(fields.watchTitle).size() < 3) {
      return "The Window Watch text is too short. Please delete it or increase the length.";
    }
    // The stored field ends with its markers: a title that ends with one of their bytes would be
    // read back as a marker.
    if (IsWatchMarker(fields.watchTitle.back())) {
      return "The Window Watch text can not end with the \"" + std::string(1, fields.watchTitle.back()) +
             "\" character. Please change or remove it.";
    }
    if (const auto other = WatchOwner(table, self, fields.watchTitle)) {
      return "The \"" + fields.watchTitle + "\" window watch" + InUseBy(table, *other);
    }
  }

  // Clipboard entries share their captions (every empty one reads "·"), and no entry is found by
  // its name.
  if (group >= 1 && group <= table.GroupCount() && !clipboardGroup) {
    const GroupRec& owner = table.Groups[static_cast<std::size_t>(group)];
    for (int b = 1; b <= owner.NumButtons(); ++b) {
      if (b != button && SameTextAscii(owner.Buttons[static_cast<std::size_t>(b)].Name, fields.name)) {
        return "A button with the \"" + fields.name + "\" name already exists in this group.";
      }
    }
  }
  return std::nullopt;
}

}  // namespace qlr
