#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/FileSystem.h"

namespace qlr {

// A file opened for reading and read from its start a piece at a time, so that a large file never
// needs to be held whole. The file stays open, and others may only read it, until Close or the end
// of the stream.
class FileReadStream {
public:
  FileReadStream(FileSystem& files, std::string_view path);
  ~FileReadStream() { Close(); }
  FileReadStream(const FileReadStream&) = delete;
  FileReadStream& operator=(const FileReadStream&) = delete;

  bool IsOpen() const { return file_ != 0; }
  // The size the file had when it was opened.
  std::uint64_t Size() const { return size_; }
  // Up to most of the next bytes; 0 at the end of the file, after an error and once closed.
  std::size_t Read(char* into, std::size_t most);
  // A read failed: what came before it is all there is.
  bool Failed() const { return failed_; }
  void Close();

private:
  FileSystem& files_;
  FileHandle file_ = 0;
  std::uint64_t size_ = 0;
  bool failed_ = false;
};

}  // namespace qlr
