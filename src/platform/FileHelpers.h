#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/IniFile.h"
#include "platform/FileSystem.h"

namespace qlr {

// Everyday questions and whole-file operations on top of the file-system port.

bool FileExists(FileSystem& files, std::string_view path);
bool DirectoryExists(FileSystem& files, std::string_view path);
// Creates a folder with all its missing parents; true when it exists afterwards.
bool ForceDirectories(FileSystem& files, std::string_view path);
// The size of a file in bytes; 0 when it cannot be opened.
std::uint64_t FileSizeOf(FileSystem& files, std::string_view path);
// The whole file, or nothing when it cannot be read or is larger than memory can hold.
std::optional<std::string> ReadFileText(FileSystem& files, std::string_view path);
// The length of a whole-file read of a file of fileSize bytes into a buffer of at most room
// bytes; nothing when the buffer cannot hold the whole file. A 32-bit program must refuse a file
// of 2^32 + n bytes, never take its first n bytes for the whole.
std::optional<std::size_t> WholeFileLength(std::uint64_t fileSize, std::uint64_t room);
// An INI file as it stands on disk; empty when it is missing or cannot be read.
IniFile ReadIniFile(FileSystem& files, std::string_view path);
// Creates or truncates the file and writes the text: for files that no other file depends on.
// Files the program rewrites go through FileTransaction instead.
bool WriteFileText(FileSystem& files, std::string_view path, std::string_view contents);
// Writes text at the file position in bounded pieces; false at the first failing write.
bool WriteAll(FileSystem& files, FileHandle file, std::string_view contents);
// Moves a file that could not be read out of the way of the next save, beside itself as
// path + ".invalid", never over an earlier one (then ".invalid.1", ".invalid.2", ...). The new
// path, or empty when it could not be moved.
std::string SetInvalidFileAside(FileSystem& files, const std::string& path);
// The system's sentence for a file error code, without a final full stop.
std::string SystemErrorMessage(std::uint32_t code);

}  // namespace qlr
