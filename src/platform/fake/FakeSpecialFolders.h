#pragma once
#include <map>
#include <string>

#include "platform/SpecialFolders.h"

namespace qlr {

// Special folders and the program path of a simulated machine; tests change them freely.
class FakeSpecialFolders : public SpecialFolders {
public:
  FakeSpecialFolders();

  std::string SHGetSpecialFolderPathA(int folderId) override;
  std::string GetModuleFileNameA() override { return programPath; }

  std::map<int, std::string> folders;
  std::string programPath = "C:\\Program Files\\Quillora\\quillora.exe";
};

}  // namespace qlr
