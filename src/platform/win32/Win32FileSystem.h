/*
 * Declares the Win32 form of the FileSystem interface, in two groups: calls on an open FileHandle,
 * and calls that take a path and need no open file.
 */
#pragma once
#include "platform/FileSystem.h"

namespace qlr {

// Files and folders through the real kernel32 calls (the A functions).
class Win32FileSystem final : public FileSystem {
public:
  FileHandle CreateFileA(std::string_view path, FileAccess access, FileCreation creation) override;
  bool ReadFile(FileHandle file, void* buffer, std::uint32_t size, std::uint32_t& read) override;
  bool WriteFile(FileHandle file, const void* data, std::uint32_t size) override;
  bool SetFilePointer(FileHandle file, std::int64_t distance, FileOrigin origin) override;
  // Cuts or extends the file at its current position, so SetFilePointer comes first.
  bool SetEndOfFile(FileHandle file) override;
  bool FlushFileBuffers(FileHandle file) override;
  std::uint64_t GetFileSize(FileHandle file) override;
  // Each handle from CreateFileA has to be closed here once; nothing in this class closes it
  // otherwise.
  bool CloseHandle(FileHandle file) override;
  std::uint32_t GetFileAttributesA(std::string_view path) override;
  bool SetFileAttributesA(std::string_view path, std::uint32_t attributes) override;
  bool GetFileTime(std::string_view path, FileTime& lastWriteTime) override;
  bool SetFileTime(std::string_view path, FileTime lastWriteTime) override;
  bool CreateDirectoryA(std::string_view path) override;
  // The system removes a folder only when it is empty.
  bool RemoveDirectoryA(std::string_view path) override;
  bool DeleteFileA(std::string_view path) override;
  bool CopyFileA(std::string_view existing, std::string_view target, bool failIfExists) override;
  bool MoveFileExA(std::string_view existing, std::string_view target, unsigned flags) override;
  // Takes one folder's pattern, such as "*.txt" after a path, and does not go into subfolders. No
  // match gives an empty list.
  std::vector<FindData> FindFiles(std::string_view pattern) override;
  std::uint32_t GetLastError() override;
};

}  // namespace qlr
