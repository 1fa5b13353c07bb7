/*
 * Reads a file in 64 KiB pieces and calls back once per line, joining in pending the lines that
 * cross from one piece to the next.
 */
#include "store/exchange/FileLineStream.h"

#include <string>
#include <vector>

#include "base/ScopeExit.h"

namespace qlr {

bool ForEachFileLine(FileSystem& files, std::string_view path, const std::function<void(std::string_view line)>& onLine) {
  const FileHandle file = files.CreateFileA(path, FileAccess::Read, FileCreation::OpenExisting);
  if (file == 0) return false;
  ScopeExit close([&] { files.CloseHandle(file); });
  constexpr std::uint32_t kPiece = 1 << 16;
  std::vector<char> buffer(kPiece);
  std::string pending;
  bool lastWasCr = false;
  for (;;) {
    std::uint32_t read = 0;
    // Lines handed over before a failed read are not taken back, so false can follow some calls of
    // onLine.
    if (!files.ReadFile(file, buffer.data(), kPiece, read)) return false;
    if (read == 0) break;
    // The LF of a CR LF pair split across two pieces ends nothing.
    std::size_t start = lastWasCr && buffer[0] == '\n' ? 1 : 0;
    lastWasCr = false;
    for (std::size_t i = start; i < read; ++i) {
      const char c = buffer[i];
      if (c != '\r' && c != '\n') continue;
      pending.append(buffer.data() + start, i - start);
      // The view points into pending, which is cleared next, so onLine must copy what it keeps.
      onLine(pending);
      pending.clear();
      if (c == '\r' && i + 1 == read) lastWasCr = true;
      if (c == '\r' && i + 1 < read && buffer[i + 1] == '\n') ++i;
      start = i + 1;
    }
    if (start < read) pending.append(buffer.data() + start, read - start);
  }
  // A last line without a line end is still delivered; a file that ends with one gets no extra
  // empty line.
  if (!pending.empty()) onLine(pending);
  return true;
}

}  // namespace qlr
