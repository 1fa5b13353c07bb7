#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// An open file, as an opaque number. 0 means "no file".
using FileHandle = std::uint64_t;

// File attribute bits, with the values Windows uses.
namespace fileattr {
inline constexpr std::uint32_t ReadOnly = 0x01;
inline constexpr std::uint32_t Hidden = 0x02;
inline constexpr std::uint32_t System = 0x04;
inline constexpr std::uint32_t Directory = 0x10;
inline constexpr std::uint32_t Archive = 0x20;
inline constexpr std::uint32_t Normal = 0x80;
inline constexpr std::uint32_t Invalid = 0xFFFFFFFFu;  // answer for a path that does not exist
}  // namespace fileattr

// Error codes of the file calls, as GetLastError gives them.
namespace fileerror {
inline constexpr std::uint32_t FileNotFound = 2;
inline constexpr std::uint32_t PathNotFound = 3;
inline constexpr std::uint32_t AccessDenied = 5;
inline constexpr std::uint32_t InvalidHandle = 6;
inline constexpr std::uint32_t NotReady = 21;
inline constexpr std::uint32_t WriteFault = 29;
inline constexpr std::uint32_t SharingViolation = 32;
inline constexpr std::uint32_t FileExists = 80;
inline constexpr std::uint32_t DiskFull = 112;
inline constexpr std::uint32_t AlreadyExists = 183;
}  // namespace fileerror

enum class FileAccess : unsigned { Read = 1, Write = 2, ReadWrite = 3 };

// How CreateFileA treats an existing or missing file (the Win32 creation dispositions).
enum class FileCreation { CreateNew = 1, CreateAlways = 2, OpenExisting = 3, OpenAlways = 4, TruncateExisting = 5 };

enum class FileOrigin { Begin = 0, Current = 1, End = 2 };

// MoveFileExA flags.
namespace movefile {
inline constexpr unsigned ReplaceExisting = 0x1;
inline constexpr unsigned WriteThrough = 0x8;
}  // namespace movefile

// File times as 100-nanosecond intervals since 1 January 1601 (UTC), like FILETIME.
using FileTime = std::uint64_t;

// One entry found by FindFiles.
struct FindData {
  std::string name;  // file name only, as stored
  std::uint32_t attributes = 0;
  std::uint64_t size = 0;
  FileTime lastWriteTime = 0;
};

// Files and folders with Windows path semantics: drive letters, backslashes, names compared
// without regard to case, attributes and times. Paths are ANSI text.
class FileSystem {
public:
  virtual ~FileSystem() = default;

  // Opens or creates a file. Answers 0 on failure (GetLastError says why).
  virtual FileHandle CreateFileA(std::string_view path, FileAccess access, FileCreation creation) = 0;
  // Reads up to size bytes at the file position; read tells how many came.
  virtual bool ReadFile(FileHandle file, void* buffer, std::uint32_t size, std::uint32_t& read) = 0;
  // Writes all size bytes at the file position, or nothing.
  virtual bool WriteFile(FileHandle file, const void* data, std::uint32_t size) = 0;
  virtual bool SetFilePointer(FileHandle file, std::int64_t distance, FileOrigin origin) = 0;
  virtual bool SetEndOfFile(FileHandle file) = 0;
  // Makes what was written durable before the call returns.
  virtual bool FlushFileBuffers(FileHandle file) = 0;
  virtual std::uint64_t GetFileSize(FileHandle file) = 0;
  virtual bool CloseHandle(FileHandle file) = 0;

  virtual std::uint32_t GetFileAttributesA(std::string_view path) = 0;
  virtual bool SetFileAttributesA(std::string_view path, std::uint32_t attributes) = 0;
  virtual bool GetFileTime(std::string_view path, FileTime& lastWriteTime) = 0;
  virtual bool SetFileTime(std::string_view path, FileTime lastWriteTime) = 0;

  // One folder; its parent must exist.
  virtual bool CreateDirectoryA(std::string_view path) = 0;
  virtual bool RemoveDirectoryA(std::string_view path) = 0;
  virtual bool DeleteFileA(std::string_view path) = 0;
  virtual bool CopyFileA(std::string_view existing, std::string_view target, bool failIfExists) = 0;
  // Renames within a volume; with movefile::ReplaceExisting an existing target is replaced in
  // one step, which is what makes a rewrite safe.
  virtual bool MoveFileExA(std::string_view existing, std::string_view target, unsigned flags) = 0;
  // The entries matching a pattern: a folder, a backslash and a name with * and ? wildcards.
  virtual std::vector<FindData> FindFiles(std::string_view pattern) = 0;

  // The error code of the last call that failed.
  virtual std::uint32_t GetLastError() = 0;
};

}  // namespace qlr
