#pragma once
#include "platform/SpecialFolders.h"

namespace qlr {

// Shell folders and the program's own path through shell32 and kernel32.
class Win32SpecialFolders final : public SpecialFolders {
public:
  std::string SHGetSpecialFolderPathA(int folderId) override;
  std::string GetModuleFileNameA() override;
};

}  // namespace qlr
