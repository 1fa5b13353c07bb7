/*
 * Carries out file and folder operations with kernel32 and turns the results into the program's
 * own types. An open file travels as an integer FileHandle, given out by CreateFileA and valid
 * until CloseHandle; times travel as one 64-bit number. Paths are copied into a std::string first,
 * because a string_view need not end in a zero. The reason for a failure stays in the thread's
 * last error, so GetLastError has to be asked before another system call replaces it.
 */
#include "platform/win32/Win32FileSystem.h"

#include <windows.h>

#include <string>

namespace qlr {
namespace {

HANDLE ToHandle(FileHandle file) { return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(file)); }

FileTime ToFileTime(const FILETIME& time) {
  // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. High
  // 1 and low 2 give 4294967298.
  return (static_cast<FileTime>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME FromFileTime(FileTime time) {
  FILETIME result;
  result.dwLowDateTime = static_cast<DWORD>(time);
  result.dwHighDateTime = static_cast<DWORD>(time >> 32);
  return result;
}

}  // namespace

FileHandle Win32FileSystem::CreateFileA(std::string_view path, FileAccess access, FileCreation creation) {
  DWORD desired = 0;
  if (static_cast<unsigned>(access) & static_cast<unsigned>(FileAccess::Read)) desired |= GENERIC_READ;
  if (static_cast<unsigned>(access) & static_cast<unsigned>(FileAccess::Write)) desired |= GENERIC_WRITE;
  // Others may read the file while it is open but not write to it, and opening fails if someone
  // already has it open for writing. The creation value is passed on as it is, so the enum's
  // numbers must be those of the system's dispositions.
  const HANDLE handle = ::CreateFileA(std::string(path).c_str(), desired, FILE_SHARE_READ, nullptr,
                                      static_cast<DWORD>(creation), FILE_ATTRIBUTE_NORMAL, nullptr);
  // The system's failure value is -1, not null; it becomes 0 here, so callers test for zero.
  if (handle == INVALID_HANDLE_VALUE) return 0;
  return static_cast<FileHandle>(reinterpret_cast<std::uintptr_t>(handle));
}

bool Win32FileSystem::ReadFile(FileHandle file, void* buffer, std::uint32_t size, std::uint32_t& read) {
  DWORD got = 0;
  const bool ok = ::ReadFile(ToHandle(file), buffer, size, &got, nullptr) != 0;
  // At the end of a file the call succeeds with 0 bytes, so true with read at 0 means there is
  // nothing more.
  read = got;
  return ok;
}

bool Win32FileSystem::WriteFile(FileHandle file, const void* data, std::uint32_t size) {
  DWORD written = 0;
  if (!::WriteFile(ToHandle(file), data, size, &written, nullptr)) return false;
  // A short write counts as a failure. The system call itself succeeded and left no reason, so one
  // is set for GetLastError to find.
  if (written != size) {
    ::SetLastError(ERROR_DISK_FULL);
    return false;
  }
  return true;
}

bool Win32FileSystem::SetFilePointer(FileHandle file, std::int64_t distance, FileOrigin origin) {
  LARGE_INTEGER move;
  move.QuadPart = distance;
  // A negative distance moves back. The origin is cast unchanged, so the enum must match the
  // system's move methods.
  return ::SetFilePointerEx(ToHandle(file), move, nullptr, static_cast<DWORD>(origin)) != 0;
}

bool Win32FileSystem::SetEndOfFile(FileHandle file) { return ::SetEndOfFile(ToHandle(file)) != 0; }

bool Win32FileSystem::FlushFileBuffers(FileHandle file) { return ::FlushFileBuffers(ToHandle(file)) != 0; }

std::uint64_t Win32FileSystem::GetFileSize(FileHandle file) {
  LARGE_INTEGER size;
  return ::GetFileSizeEx(ToHandle(file), &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

bool Win32FileSystem::CloseHandle(FileHandle file) { return ::CloseHandle(ToHandle(file)) != 0; }

std::uint32_t Win32FileSystem::GetFileAttributesA(std::string_view path) {
  // Failure gives INVALID_FILE_ATTRIBUTES, which has all bits set, so compare with that value
  // before testing single bits.
  return ::GetFileAttributesA(std::string(path).c_str());
}

bool Win32FileSystem::SetFileAttributesA(std::string_view path, std::uint32_t attributes) {
  return ::SetFileAttributesA(std::string(path).c_str(), attributes) != 0;
}

bool Win32FileSystem::GetFileTime(std::string_view path, FileTime& lastWriteTime) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // Looks the time up by path, without a handle to the file, and leaves lastWriteTime untouched on
  // failure.
  if (!::GetFileAttributesExA(std::string(path).c_str(), GetFileExInfoStandard, &data)) return false;
  lastWriteTime = ToFileTime(data.ftLastWriteTime);
  return true;
}

bool Win32FileSystem::SetFileTime(std::string_view path, FileTime lastWriteTime) {
  // Asks only for the right to change attributes. FILE_FLAG_BACKUP_SEMANTICS is what lets
  // CreateFile open a folder, so folders can be given a time as well.
  const HANDLE handle = ::CreateFileA(std::string(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const FILETIME time = FromFileTime(lastWriteTime);
  // The null pointers leave the creation and last access times as they are.
  const bool ok = ::SetFileTime(handle, nullptr, nullptr, &time) != 0;
  ::CloseHandle(handle);
  return ok;
}

bool Win32FileSystem::CreateDirectoryA(std::string_view path) {
  return ::CreateDirectoryA(std::string(path).c_str(), nullptr) != 0;
}

bool Win32FileSystem::RemoveDirectoryA(std::string_view path) { return ::RemoveDirectoryA(std::string(path).c_str()) != 0; }

bool Win32FileSystem::DeleteFileA(std::string_view path) { return ::DeleteFileA(std::string(path).c_str()) != 0; }

bool Win32FileSystem::CopyFileA(std::string_view existing, std::string_view target, bool failIfExists) {
  return ::CopyFileA(std::string(existing).c_str(), std::string(target).c_str(), failIfExists) != 0;
}

bool Win32FileSystem::MoveFileExA(std::string_view existing, std::string_view target, unsigned flags) {
  return ::MoveFileExA(std::string(existing).c_str(), std::string(target).c_str(), flags) != 0;
}

std::vector<FindData> Win32FileSystem::FindFiles(std::string_view pattern) {
  std::vector<FindData> found;
  WIN32_FIND_DATAA data;
  const HANDLE search = ::FindFirstFileA(std::string(pattern).c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    const std::string name = data.cFileName;
    // In a do-while loop, continue goes to the condition, so FindNextFileA still moves on to the
    // next entry.
    if (name == "." || name == "..") continue;
    found.push_back({name, data.dwFileAttributes,
                     (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                     ToFileTime(data.ftLastWriteTime)});
  } while (::FindNextFileA(search, &data));
  ::FindClose(search);
  return found;
}

std::uint32_t Win32FileSystem::GetLastError() { return ::GetLastError(); }

}  // namespace qlr
