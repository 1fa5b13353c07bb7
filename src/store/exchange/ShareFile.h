#pragma once
#include <string>

#include "platform/FileSystem.h"
#include "store/LineCipher.h"
#include "store/exchange/ShareFileApply.h"
#include "store/exchange/ShareRecord.h"

namespace qlr {

// Adds one enciphered record to the share file, keeping the newest kShareLineLimit lines. The new
// file is written under a temporary name and renamed into place, so a computer that reads it
// meanwhile sees the old file or the new one whole. False when the file could not be read or
// written; the change is then not shared.
bool AppendShareRecord(FileSystem& files, const std::string& path, LineCipher& cipher, const ShareRecord& record);

// What reading the share file found.
enum class ShareFileState {
  Read,           // every line went to the applier
  NoShareFile,    // the folder is there, the file is not
  FolderMissing,  // the folder itself is gone (a network share that dropped out)
  Unreadable,     // the file is there but could not be read whole now; the lines before were applied
};
ShareFileState ApplyShareFile(FileSystem& files, const std::string& path, ShareFileApplier& applier);

}  // namespace qlr
