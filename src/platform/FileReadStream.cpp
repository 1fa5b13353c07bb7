/*
 * Reads a file forward in pieces through the port; a failed open leaves the handle 0, on which
 * Read answers 0 and Close does nothing.
 */
#include "platform/FileReadStream.h"

#include <algorithm>

namespace qlr {

FileReadStream::FileReadStream(FileSystem& files, std::string_view path)
    : files_(files), file_(files.CreateFileA(path, FileAccess::Read, FileCreation::OpenExisting)) {
  if (file_) size_ = files_.GetFileSize(file_);
}

std::size_t FileReadStream::Read(char* into, std::size_t most) {
  if (!file_ || failed_) return 0;
  // One call of the port reads at most this much.
  constexpr std::size_t kMostAtOnce = 1u << 20;
  std::uint32_t read = 0;
  if (!files_.ReadFile(file_, into, static_cast<std::uint32_t>(std::min(most, kMostAtOnce)), read)) {
    failed_ = true;
    return 0;
  }
  return read;
}

void FileReadStream::Close() {
  if (file_) files_.CloseHandle(file_);
  // Zeroed so that the destructor's Close does not close the handle twice.
  file_ = 0;
}

}  // namespace qlr
