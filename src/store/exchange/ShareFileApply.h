#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "base/AsciiFoldedKey.h"
#include "store/GroupTable.h"
#include "store/LineCipher.h"

namespace qlr {

inline constexpr char kShareFileName[] = "Quillora.qsf";
inline constexpr int kShareLineLimit = 100;
inline constexpr char kShareMessageHead[] = "Changes made by button sharing:\n";
inline constexpr char kShareFileError[] = "Error processing share file.\n";

// Who this computer and user are, and what the button window makes of a clipboard text.
struct ShareApplyFacts {
  std::string computer;
  std::string user;
  double now = 0;
  // The caption of a clipboard entry for its text.
  std::function<std::string(std::string_view text)> makeCaption;
};

// A button whose shortcut key a record changed: the registration is the caller's to bring in line.
struct SharedKeyChange {
  std::int32_t group = 0;
  std::int32_t button = 0;
  std::int32_t oldKey = 0;
  std::int32_t newKey = 0;
};

// Applies the records of a share file, line by line in file order, to the groups. A record
// applies when it is newer than the last one applied here and is not this computer's and user's
// own. It changes only a group that is shared on this computer, or makes a group this computer
// does not have; a password-protected group is never changed. A line that is not a whole record
// is skipped with one error line in the message, and later records still apply. Nothing is saved.
class ShareFileApplier {
public:
  ShareFileApplier(GroupTable& table, LineCipher& cipher, double shareTime, ShareApplyFacts facts);

  void ApplyLine(std::string_view line);

  // The time of the newest record applied (or passed by), for the next run.
  double ShareTime() const { return shareTime_; }
  // Something was applied or reported.
  bool Changed() const { return changed_; }
  // The shown group changed.
  bool RedisplayNeeded() const { return redisplay_; }
  // The groups made for records of groups this computer did not have.
  const std::vector<std::int32_t>& CreatedGroups() const { return created_; }
  const std::vector<SharedKeyChange>& KeyChanges() const { return keyChanges_; }
  const std::string& Message() const { return message_; }
  LineCipher& Cipher() { return cipher_; }

private:
  void Report(std::string line);
  void ReportError(const std::string& line);
  void Apply(const struct ShareRecord& record);
  void ApplyToClipboardGroup(GroupRec& group, const ShareRecord& record);
  void ApplyToButton(std::int32_t g, const ShareRecord& record);
  // The first button of the group with this caption (-1 none), through an index of the group's
  // captions made when a record first reaches it, so a long file costs no scan per record.
  using CaptionIndex = std::unordered_map<std::string, std::set<std::int32_t>, AsciiFoldedHash, AsciiFoldedEqual>;
  CaptionIndex& IndexOf(std::int32_t g);
  static std::int32_t FindIn(const CaptionIndex& index, std::string_view caption);

  GroupTable& table_;
  LineCipher& cipher_;
  double shareTime_;
  ShareApplyFacts facts_;
  bool changed_ = false;
  bool redisplay_ = false;
  bool errorReported_ = false;
  std::vector<std::int32_t> created_;
  std::vector<SharedKeyChange> keyChanges_;
  std::string message_ = kShareMessageHead;
  std::unordered_map<std::int32_t, CaptionIndex> captions_;
};

// The share file's lines with the new one added at the end, the oldest dropped beyond the limit.
std::vector<std::string> AppendShareLine(std::vector<std::string> lines, std::string line, int limit = kShareLineLimit);

}  // namespace qlr
