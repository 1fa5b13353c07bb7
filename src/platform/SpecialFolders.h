#pragma once
#include <string>

namespace qlr {

// Shell folder ids (CSIDL values).
namespace csidl {
inline constexpr int Desktop = 0x00;
inline constexpr int Programs = 0x02;
inline constexpr int Personal = 0x05;
inline constexpr int Startup = 0x07;
inline constexpr int AppData = 0x1A;
inline constexpr int LocalAppData = 0x1C;
inline constexpr int CommonAppData = 0x23;
inline constexpr int Windows = 0x24;
inline constexpr int System = 0x25;
inline constexpr int ProgramFiles = 0x26;
inline constexpr int ProgramFilesX86 = 0x2A;
}  // namespace csidl

// Where the shell keeps things, and where the running program lies.
class SpecialFolders {
public:
  virtual ~SpecialFolders() = default;

  // The folder's path without a trailing backslash, or "" when the system has no such folder.
  virtual std::string SHGetSpecialFolderPathA(int folderId) = 0;
  // The full path of the running program file.
  virtual std::string GetModuleFileNameA() = 0;
};

}  // namespace qlr
