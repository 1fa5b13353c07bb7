#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace qlr {

// Rewrites one or more files so that a failure never leaves a half-written file behind: each new
// content goes to a temporary file in the target's own folder and is flushed; only when every
// file was written are they put in place, all of them or none: the old files step aside first and
// come back when any new one cannot take its place. A single file takes its old one's place in
// one rename instead. Files that must agree with each other are
// staged in one transaction. Temporary files that were not committed are removed when the
// transaction ends.
class FileTransaction {
public:
  explicit FileTransaction(FileSystem& files) : files_(files) {}
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;
  ~FileTransaction();

  // Hands one piece of a file's contents on; false when it could not be written.
  using PieceWriter = std::function<bool(std::string_view piece)>;
  // Writes a file's whole contents through write, piece after piece; false stops it.
  using ContentsWriter = std::function<bool(const PieceWriter& write)>;

  // False when the temporary file could not be written; Error() then tells why.
  bool Stage(std::string_view path, std::string_view contents);
  // The same for contents made while they are written, so a large file is never held whole in
  // memory: false also when writeContents stopped.
  bool Stage(std::string_view path, const ContentsWriter& writeContents);
  // The file goes with the commit: it steps aside with the old files and is gone only once every
  // new one took its place, and comes back with them when one could not. A file that is not
  // there needs nothing.
  void StageRemoval(std::string_view path);
  // False when a target is read-only or a rename failed: every target then holds its old contents.
  bool Commit();
  const std::string& Error() const { return error_; }

  // How the files in flight are named: target.N.tmp for a new content, target.N.old for an old
  // file set aside during the commit.
  // N runs from 0 below kNameAttempts.
  static constexpr std::string_view kTemporarySuffix = ".tmp";
  static constexpr std::string_view kAsideSuffix = ".old";
  static constexpr int kNameAttempts = 100;

private:
  struct Staged {
    std::string target;
    std::string temporary;  // empty: the target is removed
  };
  bool Failed(std::string message);
  std::string FreeAsideName(const std::string& target);

  FileSystem& files_;
  std::vector<Staged> staged_;
  std::string error_;
};

// What a transaction over the given files, cut short by a crash or a power loss, left beside them:
// temporary files are removed, and old files set aside come back when the renames had not all
// been done (otherwise they are removed). Without this, leftovers would pile up until no save
// could find a free name. Only the names a transaction makes of these exact targets are touched:
// the folders may be the user's own, where a "notes.1.old" is nobody's leftover.
void RecoverInterruptedSaves(FileSystem& files, const std::vector<std::string>& targets);

// A transaction of one file.
bool ReplaceFile(FileSystem& files, std::string_view path, std::string_view contents, std::string* error = nullptr);

}  // namespace qlr
