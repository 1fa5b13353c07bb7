/*
 * Copies the source piece by piece into a staged file, commits it as the target, and only then
 * sets the time and deletes the source.
 */
#include "platform/VolumeMove.h"

#include <array>
#include <string>

#include "base/ScopeExit.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"

namespace qlr {

namespace {
constexpr std::uint32_t kCopyPiece = 64 * 1024;
}

bool MoveFileToOtherVolume(FileSystem& files, std::string_view existing, std::string_view target) {
  if (files.GetFileAttributesA(target) != fileattr::Invalid) return false;
  FileTime lastWrite = 0;
  // Not having the time does not stop the move; the target then keeps its own.
  const bool hasTime = files.GetFileTime(existing, lastWrite);
  const FileHandle source = files.CreateFileA(existing, FileAccess::Read, FileCreation::OpenExisting);
  if (source == 0) return false;
  {
    // Closes the source at the end of this block, before the deletion below, which Windows can
    // refuse while a handle is open.
    ScopeExit closeSource([&] { files.CloseHandle(source); });
    FileTransaction transaction(files);
    const bool staged = transaction.Stage(target, [&](const FileTransaction::PieceWriter& write) {
      std::array<char, kCopyPiece> piece{};
      for (;;) {
        std::uint32_t read = 0;
        if (!files.ReadFile(source, piece.data(), kCopyPiece, read)) return false;
        // End of file. A 100000-byte source gives pieces of 65536 and 34464 bytes, then 0; an
        // empty source ends here at once.
        if (read == 0) return true;
        if (!write(std::string_view(piece.data(), read))) return false;
      }
    });
    // Made meanwhile by someone else: it stays as it is.
    if (!staged || files.GetFileAttributesA(target) != fileattr::Invalid || !transaction.Commit()) return false;
  }
  if (hasTime) files.SetFileTime(target, lastWrite);
  if (files.DeleteFileA(existing)) return true;
  files.DeleteFileA(target);
  return false;
}

}  // namespace qlr
