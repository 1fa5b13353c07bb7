/*
 * Answers questions about paths and reads or writes whole files through the FileSystem passed in,
 * keeping no state between calls. The functions that open a file close its handle before they
 * return, whereas WriteAll works on the caller's handle and leaves it open. Reading runs from
 * ReadIniFile through ReadFileText, which asks WholeFileLength for the buffer size before filling
 * it; writing runs from WriteFileText through WriteAll.
 */
#include "platform/FileHelpers.h"

#include <algorithm>
#include <limits>
#include <new>

#include "base/WindowsPath.h"

namespace qlr {

bool FileExists(FileSystem& files, std::string_view path) {
  const std::uint32_t attributes = files.GetFileAttributesA(path);
  return attributes != fileattr::Invalid && !(attributes & fileattr::Directory);
}

bool DirectoryExists(FileSystem& files, std::string_view path) {
  const std::uint32_t attributes = files.GetFileAttributesA(path);
  // Invalid has every bit set, Directory among them, so without the first test a missing path
  // would count as a folder.
  return attributes != fileattr::Invalid && (attributes & fileattr::Directory);
}

bool ForceDirectories(FileSystem& files, std::string_view path) {
  const std::string folder = ExcludeTrailingBackslash(NormalizeWindowsPath(path));
  if (folder.empty()) return false;
  if (DirectoryExists(files, folder)) return true;
  const std::string parent = ExcludeTrailingBackslash(ExtractFilePath(folder));
  // Each call gets a strictly shorter path, so the recursion ends; for C:\a\b it makes C:\a first.
  if (!parent.empty() && parent != folder && parent.size() < folder.size() && !ExtractFileName(folder).empty()) {
    if (!ForceDirectories(files, parent)) return false;
  }
  // The answer is not used: a folder that another program made in the meantime counts as success
  // too, so only the check below decides.
  files.CreateDirectoryA(folder);
  return DirectoryExists(files, folder);
}

std::uint64_t FileSizeOf(FileSystem& files, std::string_view path) {
  const FileHandle file = files.CreateFileA(path, FileAccess::Read, FileCreation::OpenExisting);
  if (!file) return 0;
  const std::uint64_t size = files.GetFileSize(file);
  files.CloseHandle(file);
  return size;
}

std::optional<std::string> ReadFileText(FileSystem& files, std::string_view path) {
  const FileHandle file = files.CreateFileA(path, FileAccess::Read, FileCreation::OpenExisting);
  if (!file) return std::nullopt;
  std::string contents;
  bool ok = true;
  try {
    const std::optional<std::size_t> length = WholeFileLength(files.GetFileSize(file), contents.max_size());
    if (length) contents.resize(*length);
    ok = length.has_value();
  } catch (const std::bad_alloc&) {
    ok = false;  // the address space has no room for it
  }
  std::size_t at = 0;
  while (ok && at < contents.size()) {
    std::uint32_t read = 0;
    const auto want = static_cast<std::uint32_t>(std::min<std::size_t>(contents.size() - at, 1u << 20));
    // A read of 0 bytes before the expected end, as when the file has shrunk, counts as a failure;
    // otherwise the loop would never end.
    if (!files.ReadFile(file, contents.data() + at, want, read) || read == 0) {
      ok = false;
      break;
    }
    at += read;
  }
  files.CloseHandle(file);
  if (!ok) return std::nullopt;
  return contents;
}

std::optional<std::size_t> WholeFileLength(std::uint64_t fileSize, std::uint64_t room) {
  // Where size_t has 32 bits, a file of 2^32 + 5 bytes is refused here; the cast alone would turn
  // it into 5.
  if (fileSize > room || fileSize > std::numeric_limits<std::size_t>::max()) return std::nullopt;
  return static_cast<std::size_t>(fileSize);
}

IniFile ReadIniFile(FileSystem& files, std::string_view path) {
  const auto text = ReadFileText(files, path);
  return text ? IniFile::Parse(*text) : IniFile();
}

bool WriteAll(FileSystem& files, FileHandle file, std::string_view contents) {
  constexpr std::size_t kPiece = 64 * 1024;
  // 150000 bytes go out as 65536, 65536 and 18928; empty contents write nothing and succeed.
  for (std::size_t at = 0; at < contents.size(); at += kPiece) {
    const std::string_view piece = contents.substr(at, kPiece);
    if (!files.WriteFile(file, piece.data(), static_cast<std::uint32_t>(piece.size()))) return false;
  }
  return true;
}

std::string SetInvalidFileAside(FileSystem& files, const std::string& path) {
  const std::string first = path + ".invalid";
  std::string aside = first;
  for (int n = 1; FileExists(files, aside); ++n) aside = first + "." + std::to_string(n);
  // Without ReplaceExisting, a file that took the name after the check makes the move fail instead
  // of being overwritten.
  return files.MoveFileExA(path, aside, 0) ? aside : std::string();
}

bool WriteFileText(FileSystem& files, std::string_view path, std::string_view contents) {
  const FileHandle file = files.CreateFileA(path, FileAccess::Write, FileCreation::CreateAlways);
  if (!file) return false;
  const bool ok = WriteAll(files, file, contents);
  files.CloseHandle(file);
  return ok;
}

std::string SystemErrorMessage(std::uint32_t code) {
  switch (code) {
    case fileerror::FileNotFound: return "The system cannot find the file specified";
    case fileerror::PathNotFound: return "The system cannot find the path specified";
    case fileerror::AccessDenied: return "Access is denied";
    case fileerror::NotReady: return "The device is not ready";
    case fileerror::WriteFault: return "The system cannot write to the specified device";
    case fileerror::SharingViolation: return "The process cannot access the file because it is being used by another process";
    case fileerror::FileExists:
    case fileerror::AlreadyExists: return "The file exists";
    case fileerror::DiskFull: return "There is not enough space on the disk";
    // Other codes keep their number: InvalidHandle gives "System error 6".
    default: return "System error " + std::to_string(code);
  }
}

}  // namespace qlr
