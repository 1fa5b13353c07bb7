/*
 * Connects the share file on disk with the code that makes and applies its records. Writing
 * formats and enciphers one record, then rewrites the file with the lines kept in memory. Reading
 * hands each line to the applier in file order, which its time mark depends on.
 */
#include "store/exchange/ShareFile.h"

#include <deque>

#include "base/WindowsPath.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/exchange/FileLineStream.h"

namespace qlr {

bool AppendShareRecord(FileSystem& files, const std::string& path, LineCipher& cipher, const ShareRecord& record) {
  const std::string line = cipher.Encrypt(FormatShareRecord(record));
  // An empty result counts as failure, before the file is touched.
  if (line.empty()) return false;
  std::deque<std::string> kept;
  if (FileExists(files, path)) {
    // A file that is there but cannot be read now is left alone: writing the new line alone
    // would drop every other computer's records.
    const bool read = ForEachFileLine(files, path, [&kept](std::string_view old) {
      if (old.empty()) return;
      kept.emplace_back(old);
      // Drops the oldest at 100 lines, leaving 99 and room for the new one.
      if (kept.size() >= static_cast<std::size_t>(kShareLineLimit)) kept.pop_front();
    });
    if (!read) return false;
  }
  std::string contents;
  for (const std::string& old : kept) contents += old + "\r\n";
  contents += line + "\r\n";
  return ReplaceFile(files, path, contents);
}

ShareFileState ApplyShareFile(FileSystem& files, const std::string& path, ShareFileApplier& applier) {
  if (!FileExists(files, path)) {
    return DirectoryExists(files, ExtractFilePath(path)) ? ShareFileState::NoShareFile : ShareFileState::FolderMissing;
  }
  // Stays open until the last line is applied, since ApplyLine decrypts through this same cipher.
  LineCipher::FileSession session(applier.Cipher());
  if (!ForEachFileLine(files, path, [&applier](std::string_view line) { applier.ApplyLine(line); })) {
    return ShareFileState::Unreadable;
  }
  return ShareFileState::Read;
}

}  // namespace qlr
