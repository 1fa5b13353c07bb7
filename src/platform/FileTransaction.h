#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace qlr {

// Rewrites one or more files so that a failure never leaves a half-written file behind: each new
// content goes to a temporary file in the target's own folder and is flushed; only when every
// file was written are they renamed over their targets, in the order they were staged. Files
// that must agree with each other are staged in one transaction. Temporary files that were not
// committed are removed when the transaction ends.
class FileTransaction {
public:
  explicit FileTransaction(FileSystem& files) : files_(files) {}
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;
  ~FileTransaction();

  // False when the temporary file could not be written; Error() then tells why.
  bool Stage(std::string_view path, std::string_view contents);
  // False when a rename failed: files renamed before it hold their new contents, the others
  // their old ones.
  bool Commit();
  const std::string& Error() const { return error_; }

private:
  struct Staged {
    std::string target;
    std::string temporary;
  };
  bool Failed(std::string message);

  FileSystem& files_;
  std::vector<Staged> staged_;
  std::string error_;
};

// A transaction of one file.
bool ReplaceFile(FileSystem& files, std::string_view path, std::string_view contents, std::string* error = nullptr);

}  // namespace qlr
