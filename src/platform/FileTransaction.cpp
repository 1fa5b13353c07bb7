#include "platform/FileTransaction.h"

#include "base/AsciiCase.h"
#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"

namespace qlr {

FileTransaction::~FileTransaction() {
  for (const Staged& file : staged_) {
    if (!file.temporary.empty()) files_.DeleteFileA(file.temporary);
  }
}

bool FileTransaction::Failed(std::string message) {
  error_ = std::move(message);
  return false;
}

bool FileTransaction::Stage(std::string_view path, std::string_view contents) {
  return Stage(path, [contents](const PieceWriter& write) { return write(contents); });
}

bool FileTransaction::Stage(std::string_view path, const ContentsWriter& writeContents) {
  // A fresh name created exclusively, so a leftover of an earlier crash is never reused.
  FileHandle file = 0;
  std::string temporary;
  for (int attempt = 0; attempt < kNameAttempts && !file; ++attempt) {
    temporary = std::string(path) + "." + std::to_string(attempt) + std::string(kTemporarySuffix);
    file = files_.CreateFileA(temporary, FileAccess::Write, FileCreation::CreateNew);
    if (!file && files_.GetLastError() != fileerror::FileExists) break;
  }
  if (!file) {
    return Failed("Cannot create file \"" + std::string(path) + "\". " + SystemErrorMessage(files_.GetLastError()));
  }
  bool writeFailed = false;
  const bool made = writeContents([&](std::string_view piece) {
    writeFailed = writeFailed || !WriteAll(files_, file, piece);
    return !writeFailed;
  });
  writeFailed = writeFailed || (made && !files_.FlushFileBuffers(file));
  const std::uint32_t code = files_.GetLastError();
  files_.CloseHandle(file);
  if (!made || writeFailed) {
    files_.DeleteFileA(temporary);
    const std::string why = writeFailed ? " " + SystemErrorMessage(code) : std::string();
    return Failed("Cannot write file \"" + std::string(path) + "\"." + why);
  }
  staged_.push_back({std::string(path), temporary});
  return true;
}

void FileTransaction::StageRemoval(std::string_view path) { staged_.push_back({std::string(path), {}}); }

bool FileTransaction::Commit() {
  // A target that cannot be replaced stops the whole transaction before anything changes.
  for (const Staged& file : staged_) {
    const std::uint32_t attributes = files_.GetFileAttributesA(file.target);
    if (attributes != fileattr::Invalid && (attributes & (fileattr::ReadOnly | fileattr::Directory))) {
      return Failed("Cannot replace file \"" + file.target + "\". " + SystemErrorMessage(fileerror::AccessDenied));
    }
  }
  // One file needs no step aside: the new contents take its place in one rename, so the file is
  // never missing, not even for a moment, and a crash never leaves it under another name.
  if (staged_.size() == 1 && !staged_.front().temporary.empty()) {
    const Staged& file = staged_.front();
    if (!files_.MoveFileExA(file.temporary, file.target, movefile::ReplaceExisting | movefile::WriteThrough)) {
      return Failed("Cannot replace file \"" + file.target + "\". " + SystemErrorMessage(files_.GetLastError()));
    }
    staged_.clear();
    return true;
  }
  // The old files step aside under names of their own until every new one is in place, so a
  // failure on the way puts the old ones back and the files never disagree.
  std::vector<std::string> asides(staged_.size());
  std::size_t moved = 0;
  std::size_t placed = 0;
  std::uint32_t code = 0;
  std::string failedTarget;
  for (; moved < staged_.size(); ++moved) {
    const std::string& target = staged_[moved].target;
    if (files_.GetFileAttributesA(target) == fileattr::Invalid) continue;
    asides[moved] = FreeAsideName(target);
    if (asides[moved].empty() || !files_.MoveFileExA(target, asides[moved], movefile::WriteThrough)) {
      code = files_.GetLastError();
      failedTarget = target;
      asides[moved].clear();
      break;
    }
  }
  if (failedTarget.empty()) {
    for (; placed < staged_.size(); ++placed) {
      const Staged& file = staged_[placed];
      if (file.temporary.empty()) continue;
      if (!files_.MoveFileExA(file.temporary, file.target, movefile::ReplaceExisting | movefile::WriteThrough)) {
        code = files_.GetLastError();
        failedTarget = file.target;
        break;
      }
    }
  }
  if (!failedTarget.empty()) {
    for (std::size_t i = 0; i < placed; ++i) {
      if (!staged_[i].temporary.empty()) files_.DeleteFileA(staged_[i].target);
    }
    for (std::size_t i = 0; i < staged_.size(); ++i) {
      if (!asides[i].empty()) files_.MoveFileExA(asides[i], staged_[i].target, movefile::ReplaceExisting | movefile::WriteThrough);
    }
    return Failed("Cannot replace file \"" + failedTarget + "\". " + SystemErrorMessage(code));
  }
  for (const std::string& aside : asides) {
    if (!aside.empty()) files_.DeleteFileA(aside);
  }
  staged_.clear();
  return true;
}

std::string FileTransaction::FreeAsideName(const std::string& target) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = target + "." + std::to_string(attempt) + std::string(kAsideSuffix);
    if (files_.GetFileAttributesA(name) == fileattr::Invalid) return name;
  }
  return {};
}

namespace {

// The names in flight that a transaction made of target and are there now, from one search
// of the folder; a name merely like them (another stem, no number, a number out of range) is
// never among them.
std::vector<std::string> InFlightNames(FileSystem& files, const std::string& target, std::string_view suffix) {
  const std::string stem = ExtractFileName(target) + ".";
  std::vector<std::string> names;
  for (const FindData& found : files.FindFiles(target + ".*" + std::string(suffix))) {
    const std::string& name = found.name;
    if (name.size() <= stem.size() + suffix.size() || !SameTextAscii(name.substr(0, stem.size()), stem) ||
        !SameTextAscii(name.substr(name.size() - suffix.size()), suffix)) {
      continue;
    }
    const std::string number = name.substr(stem.size(), name.size() - stem.size() - suffix.size());
    if (number.size() > 2 || number.find_first_not_of("0123456789") != std::string::npos) continue;
    if (number.size() == 2 && number[0] == '0') continue;
    if (std::stoi(number) >= FileTransaction::kNameAttempts) continue;
    names.push_back(ExtractFilePath(target) + name);
  }
  return names;
}

}  // namespace

void RecoverInterruptedSaves(FileSystem& files, const std::vector<std::string>& targets) {
  for (const std::string& target : targets) {
    for (const std::string& temporary : InFlightNames(files, target, FileTransaction::kTemporarySuffix)) {
      files.DeleteFileA(temporary);
    }
  }
  // Old files set aside: when one of them has no new file in its place the renames were cut
  // short, and every old file goes back; otherwise only their removal was, and they go.
  std::vector<std::pair<std::string, std::string>> asides;
  bool cutShort = false;
  for (const std::string& target : targets) {
    for (const std::string& aside : InFlightNames(files, target, FileTransaction::kAsideSuffix)) {
      asides.emplace_back(aside, target);
      cutShort = cutShort || files.GetFileAttributesA(target) == fileattr::Invalid;
    }
  }
  for (const auto& [aside, target] : asides) {
    if (cutShort) {
      files.MoveFileExA(aside, target, movefile::ReplaceExisting | movefile::WriteThrough);
    } else {
      files.DeleteFileA(aside);
    }
  }
}

bool ReplaceFile(FileSystem& files, std::string_view path, std::string_view contents, std::string* error) {
  FileTransaction transaction(files);
  const bool ok = transaction.Stage(path, contents) && transaction.Commit();
  if (!ok && error) *error = transaction.Error();
  return ok;
}

}  // namespace qlr
