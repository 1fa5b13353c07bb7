#include "platform/FileTransaction.h"

#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"

namespace qlr {

FileTransaction::~FileTransaction() {
  for (const Staged& file : staged_) files_.DeleteFileA(file.temporary);
}

bool FileTransaction::Failed(std::string message) {
  error_ = std::move(message);
  return false;
}

bool FileTransaction::Stage(std::string_view path, std::string_view contents) {
  // A fresh name created exclusively, so a leftover of an earlier crash is never reused.
  FileHandle file = 0;
  std::string temporary;
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    temporary = std::string(path) + "." + std::to_string(attempt) + ".tmp";
    file = files_.CreateFileA(temporary, FileAccess::Write, FileCreation::CreateNew);
    if (!file && files_.GetLastError() != fileerror::FileExists) break;
  }
  if (!file) {
    return Failed("Cannot create file \"" + std::string(path) + "\". " + SystemErrorMessage(files_.GetLastError()));
  }
  const bool written = WriteAll(files_, file, contents) && files_.FlushFileBuffers(file);
  const std::uint32_t code = files_.GetLastError();
  files_.CloseHandle(file);
  if (!written) {
    files_.DeleteFileA(temporary);
    return Failed("Cannot write file \"" + std::string(path) + "\". " + SystemErrorMessage(code));
  }
  staged_.push_back({std::string(path), temporary});
  return true;
}

bool FileTransaction::Commit() {
  while (!staged_.empty()) {
    const Staged file = staged_.front();
    if (!files_.MoveFileExA(file.temporary, file.target, movefile::ReplaceExisting | movefile::WriteThrough)) {
      return Failed("Cannot replace file \"" + file.target + "\". " + SystemErrorMessage(files_.GetLastError()));
    }
    staged_.erase(staged_.begin());
  }
  return true;
}

bool ReplaceFile(FileSystem& files, std::string_view path, std::string_view contents, std::string* error) {
  FileTransaction transaction(files);
  const bool ok = transaction.Stage(path, contents) && transaction.Commit();
  if (!ok && error) *error = transaction.Error();
  return ok;
}

}  // namespace qlr
