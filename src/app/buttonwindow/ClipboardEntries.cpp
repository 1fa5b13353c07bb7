/*
 * Edits the clipboard group's record as a history of texts, and makes the captions its entries
 * show. Entries count from 1 and Buttons[0] is never treated as one, so searches and moves start
 * behind it. The functions keep no state and change only the record they are given.
 */
#include "app/buttonwindow/ClipboardEntries.h"

#include <algorithm>
#include <cstddef>

#include "base/AsciiCase.h"

namespace qlr {
namespace {

// The shortest prefix of at least one character that is `width` pixels wide or wider, or the
// whole text when no prefix is. Widths grow with the prefix, so a doubling search and then a
// halving one measure a few prefixes only, however long the text (a copied file may be megabytes).
std::string_view PrefixReaching(std::string_view text, int width, const std::function<int(std::string_view)>& widthOf) {
  if (text.empty()) return text;
  const auto reaches = [&](std::size_t length) { return widthOf(text.substr(0, length)) >= width; };
  // For a width first reached at 11 of 100 characters, high goes 1, 2, 4, 8, 16; then low 8 and
  // high 16 close in through 12, 10 and 11, and 11 characters are returned.
  std::size_t high = 1;
  while (high < text.size() && !reaches(high)) high = std::min(high * 2, text.size());
  if (!reaches(high)) return text;
  // Holds for a clamped last step too: in a text of 20, high goes from 16 to 20 and low starts at
  // 10, below the 16 already found short.
  std::size_t low = high / 2;  // a prefix this long, when not empty, stays short of the width
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    if (reaches(middle)) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return text.substr(0, high);
}

}  // namespace

ButtonRec MakeEmptyEntry(double now) { return MakeNewButton(kEmptyEntryCaption, "", "", now); }

GroupRec MakeClipboardGroup(std::string name, double now) {
  GroupRec group;
  group.Name = std::move(name);
  group.FileStamp = ClipboardGroupStamp;
  for (int i = 0; i < kNewClipboardGroupEntries; ++i) group.AddButton(MakeEmptyEntry(now));
  return group;
}

std::string CaptionForEntry(std::string_view text, int availableWidth, const std::function<int(std::string_view)>& widthOf) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    if (c != '\t' && c != '\n' && c != '\r') shown += c;
  }
  // Without the unsigned cast, bytes from 0x80 up could be negative and would be dropped as if
  // they were blanks.
  const auto first = std::find_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
  const std::string_view rest(shown.data() + (first - shown.begin()), static_cast<std::size_t>(shown.end() - first));
  const std::string_view caption = PrefixReaching(rest, availableWidth, widthOf);
  if (!caption.empty()) return std::string(caption);
  if (text.empty()) return kEmptyEntryCaption;
  // Counts the text as copied, dropped characters included: two tabs and a line feed give "(3
  // Characters)".
  return "(" + std::to_string(text.size()) + " Characters)";
}

bool HoldsEntry(const GroupRec& group, std::string_view text) {
  return std::any_of(group.Buttons.begin() + 1, group.Buttons.end(),
                     [text](const ButtonRec& entry) { return entry.Text == text; });
}

void PushEntry(GroupRec& group, std::string text, std::string caption) {
  const int count = group.NumButtons();
  if (count < 1) return;
  // The new entry starts as a copy of entry 1, so the fields not set below carry over from it.
  ButtonRec newest = group.Buttons[1];
  // Runs from the end so that no entry is overwritten before it has moved: with three entries, 3
  // takes 2, then 2 takes 1.
  for (int n = count; n >= 2; --n) group.Buttons[static_cast<std::size_t>(n)] = std::move(group.Buttons[static_cast<std::size_t>(n - 1)]);
  newest.Text = std::move(text);
  newest.Name = std::move(caption);
  newest.Hint.clear();
  newest.TextColor = 0;
  group.Buttons[1] = std::move(newest);
}

void EmptyEntry(ButtonRec& entry) {
  entry.Text.clear();
  entry.Name = kEmptyEntryCaption;
  entry.TextColor = 0;
}

void ClearEntry(GroupRec& group, int entry) {
  if (entry < 1 || entry > group.NumButtons()) return;
  // Emptied before the move, since afterwards this number belongs to the entry that closed up.
  EmptyEntry(group.Buttons[static_cast<std::size_t>(entry)]);
  group.MoveButton(entry, group.NumButtons());
}

void SetEntryCount(GroupRec& group, int count, double now, const std::function<void(int entry)>& release) {
  while (group.NumButtons() < count) group.AddButton(MakeEmptyEntry(now));
  while (group.NumButtons() > count) {
    // Released while the entry is still in the group, under its own number, which is the last one.
    if (group.Buttons.back().HotKeyAtom != 0) release(group.NumButtons());
    group.Buttons.pop_back();
  }
}

std::string ChangeEntryCase(EntryCase change, std::string_view text) {
  switch (change) {
    case EntryCase::Lower:
      return AsciiLowerCase(text);
    case EntryCase::Upper:
      return AsciiUpperCase(text);
    case EntryCase::FirstLetters:
      return CapitalizeFirstLetters(text);
  }
  // Reached only by a value outside the three commands; the text then comes back unchanged.
  return std::string(text);
}

}  // namespace qlr
