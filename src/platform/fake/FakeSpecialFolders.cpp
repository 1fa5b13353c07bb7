/*
 * Fills the folder table with the paths of a made-up machine and answers look-ups from it.
 */
#include "platform/fake/FakeSpecialFolders.h"

namespace qlr {

FakeSpecialFolders::FakeSpecialFolders()
    : folders{{csidl::Desktop, "C:\\Users\\tester\\Desktop"},
              {csidl::Personal, "C:\\Users\\tester\\Documents"},
              {csidl::AppData, "C:\\Users\\tester\\AppData\\Roaming"},
              {csidl::LocalAppData, "C:\\Users\\tester\\AppData\\Local"},
              {csidl::CommonAppData, "C:\\ProgramData"},
              {csidl::Windows, "C:\\Windows"},
              {csidl::System, "C:\\Windows\\system32"},
              {csidl::ProgramFiles, "C:\\Program Files"}} {}

std::string FakeSpecialFolders::SHGetSpecialFolderPathA(int folderId) {
  auto it = folders.find(folderId);
  // An unknown id gives an empty string; find, unlike operator[], adds no entry to the map that
  // tests share.
  return it == folders.end() ? std::string() : it->second;
}

}  // namespace qlr
