#pragma once
#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/GroupTable.h"

namespace qlr {

// What a poll of the group list asks of the program.
class GroupListHost {
public:
  virtual ~GroupListHost() = default;
  enum class Import { Done, Skipped, Failed };
  // Imports a listed group file (not interactively, dropping the buttons of a group that exists
  // when the administrator says so) and registers its keys; the group takes stamp as its
  // FileStamp. limitShown: the message about the group limit was shown during this poll already;
  // Skipped when the limit refused the group.
  virtual Import ImportListedGroup(const std::string& path, std::int32_t stamp, bool& limitShown) = 0;
  // Deletes the group without a question.
  virtual void DeleteGroup(const std::string& name) = 0;
  virtual void ProcessMessages() = 0;
  // The full save; a failure is the save's own business.
  virtual void SaveSettings() = 0;
};

struct GroupListPollResult {
  bool read = false;     // the list was read
  bool changed = false;  // a group was imported or deleted (and the settings saved)
  bool complete = false;  // every entry was handled, so the list's stamp was taken
};

// The poll of the monitor mode: imports every listed group whose stamp differs from the one its
// group took at its last import, and deletes withdrawn ones. groupFileAge is the list's stamp at
// the last complete poll; an unchanged stamp is not read again unless force is set.
GroupListPollResult ProcessGroupListFile(bool force, const std::string& listFile, std::int32_t& groupFileAge,
                                         FileSystem& files, Clock& clock, const GroupTable& table,
                                         GroupListHost& host);

// Counts the minute timer's ticks: a poll falls due every interval minutes, the first with the
// first tick.
class ListPollCounter {
public:
  bool MinuteTick(int interval) {
    if (count_ < interval) {
      ++count_;
      return false;
    }
    count_ = 1;
    return true;
  }
private:
  static constexpr int kFirstTick = 1 << 30;
  int count_ = kFirstTick;
};

}  // namespace qlr
