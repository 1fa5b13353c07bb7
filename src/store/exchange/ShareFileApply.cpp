/*
 * Turns enciphered share lines into changes to the group table. ApplyLine decrypts and parses a
 * line, filters it by time and sender, and passes it to Apply, which finds or makes the group and
 * then updates either the clipboard entries or one button. Lines must come in file order, because
 * each record let through moves the time mark that the next is compared with. Messages, key
 * changes and created groups pile up in the applier for the caller to collect afterwards.
 */
#include "store/exchange/ShareFileApply.h"

#include "base/StoredTextCodes.h"
#include "store/exchange/ShareRecord.h"

namespace qlr {

namespace {

// An ordinary button's text holds no real line break; one in a record is an older record's letter
// 0xF0, which that record did not mark.
std::string AsOrdinaryText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly followed by LF is folded into one byte; a lone CR or LF stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += textcode::ShareLineBreak;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

ShareFileApplier::ShareFileApplier(GroupTable& table, LineCipher& cipher, double shareTime, ShareApplyFacts facts)
    : table_(table), cipher_(cipher), shareTime_(shareTime), facts_(std::move(facts)) {}

void ShareFileApplier::Report(std::string line) {
  message_ += line;
  changed_ = true;
}

void ShareFileApplier::ReportError(const std::string& line) {
  // Ten bad lines still add a single error line to the message.
  if (!errorReported_) message_ += line;
  errorReported_ = true;
  changed_ = true;
}

void ShareFileApplier::ApplyLine(std::string_view line) {
  if (line.empty()) return;
  const ParsedShareLine parsed = ParseShareRecord(cipher_.Decrypt(line));
  if (parsed.kind == ShareLineKind::Malformed) {
    ReportError(kShareFileError);
    return;
  }
  const ShareRecord& record = parsed.record;
  // An equal time is passed over too: with the mark at 45000.5, a record of 45000.5 is skipped and
  // one of 45000.6 goes on.
  if (record.time <= shareTime_) return;
  // The own records come back through the folder watch; they never move the mark, so a record
  // of another computer with an earlier time is still taken.
  if (record.computer == facts_.computer && record.user == facts_.user) return;
  Apply(record);
  // The mark moves even when Apply refused the record, so a record for an unshared or protected
  // group is not tried again later.
  shareTime_ = record.time;
}

void ShareFileApplier::Apply(const ShareRecord& record) {
  std::int32_t g = table_.FindGroup(record.group);
  if (g == 0) {
    if (record.group.empty() || table_.GroupCount() >= table_.MaxGroups) {
      ReportError(kShareFileError);
      return;
    }
    GroupRec group;
    group.Name = record.group;
    // Without this the new group would fail the ShareChanges test below, and the record that
    // created it would be lost.
    group.ShareChanges = true;
    g = table_.AppendGroup(std::move(group));
    created_.push_back(g);
    Report(record.group + " group created.\n");
  }
  GroupRec& group = table_.Groups[static_cast<std::size_t>(g)];
  // Only groups this user shares take changes from others, and a protected group never does.
  if (!group.ShareChanges) return;
  if (!group.Password.empty()) {
    Report(record.group + " group is password protected; its change was not applied.\n");
    return;
  }
  if (g == table_.CurGroup) redisplay_ = true;
  if (group.IsClipboardGroup()) {
    ApplyToClipboardGroup(group, record);
  } else {
    ApplyToButton(g, record);
  }
}

void ShareFileApplier::ApplyToClipboardGroup(GroupRec& group, const ShareRecord& record) {
  if (group.NumButtons() >= 1) {
    const std::string& text = record.text;
    const ButtonRec first = group.Buttons[1];
    // Copies from the end down so that no entry is overwritten before it has moved. With three
    // entries, 3 takes 2 and 2 takes 1; the old third drops out and the count stays the same.
    for (std::int32_t n = group.NumButtons(); n >= 2; --n) group.Buttons[static_cast<std::size_t>(n)] = group.Buttons[static_cast<std::size_t>(n - 1)];
    ButtonRec& entry = group.Buttons[1];
    entry = first;
    entry.Text = text;
    entry.Name = facts_.makeCaption ? facts_.makeCaption(text) : text;
    entry.Hint.clear();
    entry.TextColor = 0;
  }
  Report("Button updated in Clipboard group.\n");
}

ShareFileApplier::CaptionIndex& ShareFileApplier::IndexOf(std::int32_t g) {
  const auto found = captions_.find(g);
  if (found != captions_.end()) return found->second;
  CaptionIndex& index = captions_[g];
  const GroupRec& group = table_.Groups[static_cast<std::size_t>(g)];
  // Buttons count from 1, which leaves -1 free to mean none.
  for (std::int32_t b = 1; b <= group.NumButtons(); ++b) index[group.Buttons[static_cast<std::size_t>(b)].Name].insert(b);
  return index;
}

std::int32_t ShareFileApplier::FindIn(const CaptionIndex& index, std::string_view caption) {
  const auto found = index.find(caption);
  // A caption whose buttons were all renamed keeps an empty set, hence the second test. The set is
  // ordered, so its first element is the lowest button number.
  return found == index.end() || found->second.empty() ? -1 : *found->second.begin();
}

void ShareFileApplier::ApplyToButton(std::int32_t g, const ShareRecord& record) {
  GroupRec& group = table_.Groups[static_cast<std::size_t>(g)];
  CaptionIndex& index = IndexOf(g);
  // The old caption comes first so that a rename reaches the existing button: for "Hi" renamed to
  // "Hello", button "Hi" is updated. The new caption is tried when the old one is empty or not
  // found.
  std::int32_t b = record.oldCaption.empty() ? -1 : FindIn(index, record.oldCaption);
  if (b < 1) b = FindIn(index, record.caption);
  if (b >= 1) {
    // The index must lose the button under its present name before Name is overwritten below, or
    // later records would still find it by the old caption.
    const auto old = index.find(group.Buttons[static_cast<std::size_t>(b)].Name);
    if (old != index.end()) old->second.erase(b);
    Report(record.caption + " button updated in " + group.Name + " group.\n");
  } else {
    ButtonRec button;
    button.LastEdited = facts_.now;
    b = group.AddButton(std::move(button));
    Report(record.caption + " button created in " + group.Name + " group.\n");
  }
  index[record.caption].insert(b);
  ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
  // Compared before the assignment below, while the button still holds the old key the caller
  // needs.
  if (button.ShortcutKey != record.shortcutKey) keyChanges_.push_back({g, b, button.ShortcutKey, record.shortcutKey});
  button.Name = record.caption;
  button.Hint = record.hint;
  button.Text = AsOrdinaryText(record.text);
  button.TextColor = record.textColor;
  button.ButtonColor = record.faceColour;
  button.ShortcutKey = record.shortcutKey;
  button.ShortcutPhrase = record.phrase;
  button.WindowWatch = record.watch;
}

std::vector<std::string> AppendShareLine(std::vector<std::string> lines, std::string line, int limit) {
  lines.push_back(std::move(line));
  // A limit below 1 counts as 1, so the new line survives. With 100 lines and a limit of 100, the
  // list grows to 101 and the first is erased.
  const std::size_t keep = static_cast<std::size_t>(limit < 1 ? 1 : limit);
  if (lines.size() > keep) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(keep));
  return lines;
}

}  // namespace qlr
