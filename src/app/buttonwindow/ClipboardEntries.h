#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/GroupRec.h"

namespace qlr {

// The clipboard group as a history of copied texts: entry 1 is the newest, an empty entry shows a
// middle dot, and a new text pushes the others down one place, the last one dropping off.

inline constexpr char kEmptyEntryCaption[] = "\xB7";
inline constexpr int kNewClipboardGroupEntries = 20;
inline constexpr int kMaxClipboardEntries = 249;
// The longest text the capture takes (1 MiB); a longer copy is not recorded at all, so a few
// large copies cannot swell the data file and the memory of every later start. Cutting it would
// paste back a text the user never copied.
inline constexpr std::size_t kMaxCapturedTextLength = std::size_t{1} << 20;

// A new clipboard group: its stamp, 20 empty entries in one column, editing allowed.
GroupRec MakeClipboardGroup(std::string name, double now);
// An empty entry as a new clipboard group has it: black on the button face, never used.
ButtonRec MakeEmptyEntry(double now);

// The caption of an entry for its text. Tabs and line breaks are dropped, leading blanks and
// control characters removed; then the text is cut after the first character that makes it reach
// `availableWidth` pixels (as `widthOf` measures it), or kept whole when it never does. A text that
// leaves nothing shows its length, an empty one the middle dot. Buttons draw their captions as they
// stand, so an "&" stays single: it shows as itself, never as an accelerator mark.
std::string CaptionForEntry(std::string_view text, int availableWidth, const std::function<int(std::string_view)>& widthOf);

// Some entry holds exactly this text (case counts).
bool HoldsEntry(const GroupRec& group, std::string_view text);
// The text becomes entry 1 with its caption, an empty hint and black letters; the other entries
// move down one place with all they carry, and the last one is lost. The number of entries stays.
void PushEntry(GroupRec& group, std::string text, std::string caption);
// The entry loses its text and shows the middle dot in black; its hint and face colour stay.
void EmptyEntry(ButtonRec& entry);
// The entry is emptied and moves to the last place; the entries after it close up.
void ClearEntry(GroupRec& group, int entry);

// The number of entries changes at the end: new ones are empty, removed ones first let go of
// their hot key through `release`.
void SetEntryCount(GroupRec& group, int count, double now, const std::function<void(int entry)>& release);

// The three case commands of an entry's text.
enum class EntryCase { Lower, Upper, FirstLetters };
std::string ChangeEntryCase(EntryCase change, std::string_view text);

}  // namespace qlr
