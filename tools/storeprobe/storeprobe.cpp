// storeprobe: the button store on the real Win32 platform, for end-to-end tests.
//   storeprobe reset           removes the store's files from the default data folder
//   storeprobe save NAME       starts like the program (folders, load, file types), adds a group
//                              named NAME with one button, saves
//   storeprobe list            starts like the program and prints "folder: ..." and "group: ..."
// Messages the store would show are printed as "message: ..." and answered No or Cancel.
#include <cstdio>
#include <string>

#include "platform/win32/Win32Platform.h"
#include "store/DataStore.h"
#include "store/Folders.h"
#include "platform/SharedDialogs.h"
#include "../common/StoreWithoutWindows.h"

namespace {

class PrintedDialogs : public qlr::SharedDialogs {
public:
  qlr::ModalResult MyMessageDlg(std::string_view text, qlr::MsgDlgType, qlr::MsgDlgButtons buttons, int) override {
    std::printf("message: %.*s\n", static_cast<int>(text.size()), text.data());
    return (buttons & qlr::mbNo) ? qlr::mrNo : qlr::mrOk;
  }
  bool InputQuery(std::string_view caption, std::string_view, std::string&) override { return Refuse(caption); }
  bool PlainQuery(std::string_view caption, std::string_view, std::string&) override { return Refuse(caption); }
  bool InputQueryPos(std::string_view caption, std::string_view, std::string&) override { return Refuse(caption); }
  bool InputCheckPos(std::string_view caption, std::string_view, std::string_view, std::string&, bool&) override {
    return Refuse(caption);
  }
  qlr::ModalResult ShowListWindow(const qlr::ListWindowRequest& request, std::string&, std::vector<int>&) override {
    Refuse(request.caption);
    return qlr::mrAbort;
  }

private:
  static bool Refuse(std::string_view caption) {
    std::printf("query: %.*s\n", static_cast<int>(caption.size()), caption.data());
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  qlr::Win32Platform win32;
  qlr::Platform& platform = win32.platform();
  PrintedDialogs dialogs;
  qlr::FolderServices services{platform.files, platform.environment, platform.systemInfo, dialogs};
  const std::string programPath = platform.programModule.GetModuleFileNameA();
  qlr::StoreFolders folders = qlr::ResolveFolders(services, programPath);
  std::printf("folder: %s\n", folders.DataDir.c_str());

  if (command == "reset") {
    for (const char* name : {"datafile.enc", "quillora.ini", "qlrconfig.ini", "keyfile.dat"}) {
      platform.files.DeleteFileA(folders.DataDir + name);
    }
    return 0;
  }
  if (command != "save" && command != "list") {
    std::fprintf(stderr, "usage: storeprobe reset | save NAME | list\n");
    return 2;
  }

  qlr::GroupTable table;
  qlr::Options options;
  qlrtools::StoreWithoutWindows hooks;
  qlr::DataStore store({platform.files, dialogs, platform.clock, platform.systemInfo, hooks}, table, options, folders);
  if (!store.LoadSettings()) return 3;
  qlr::SetFileAssociations(platform.registry, platform.shell, programPath);

  if (command == "save") {
    if (argc < 3) return 2;
    qlr::GroupRec group = qlr::MakeNewGroup(argv[2], platform.clock.Now());
    group.Buttons[1].Text = "Typed by the store probe{Enter}";
    table.AppendGroup(group);
    store.GroupOrder().push_back(argv[2]);
    if (!store.SaveSettings(false)) return 4;
  }
  for (int g = 1; g <= table.GroupCount(); ++g) {
    std::printf("group: %s (%d buttons)\n", table.Groups[g].Name.c_str(), table.Groups[g].NumButtons());
  }
  return 0;
}
