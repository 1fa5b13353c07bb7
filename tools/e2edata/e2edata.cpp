// e2edata.exe --dir D [--group NAME [--password PW] [--button CAPTION TEXT [--auto-watch TITLE]
//                      [--phrase PHRASE]]...]...
//                      [--generate GROUPS BUTTONS]
// e2edata.exe --dir D --list [--hints]
//
// Writes a data folder for the end-to-end tests through the program's own store: the data file
// and the settings file with these groups (the first one shown), the button window at (720, 100),
// clear of the target window.
// --auto-watch gives the button before it a window watch that presses it when a window whose title
// contains TITLE comes to the front; --phrase gives it a shortcut phrase. --generate adds GROUPS
// groups of BUTTONS buttons each, every one with a 200-byte text (a large data set). Exit code 0
// when the files were written.
// --list reads the data folder instead, as the program would at its next start, and prints one
// line for each group: its name, ": " and the captions and texts of its buttons, each "caption=text",
// separated by "|"; with --hints each caption is followed by its button's hint in brackets,
// "caption [hint]=text".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/Win32Platform.h"
#include "store/DataStore.h"
#include "../common/StoreWithoutWindows.h"

namespace {

// Each generated button types a paragraph of this many bytes, as a real data set's buttons do.
constexpr std::size_t kGeneratedTextBytes = 200;

// The store's questions have no one to answer them here: every one is declined and reported.
class NoDialogs final : public qlr::SharedDialogs {
public:
  qlr::ModalResult MyMessageDlg(std::string_view text, qlr::MsgDlgType, qlr::MsgDlgButtons, int) override {
    std::fprintf(stderr, "store: %.*s\n", static_cast<int>(text.size()), text.data());
    failed = true;
    return qlr::mrCancel;
  }
  bool InputQuery(std::string_view, std::string_view, std::string&) override { return false; }
  bool PlainQuery(std::string_view, std::string_view, std::string&) override { return false; }
  bool InputQueryPos(std::string_view, std::string_view, std::string&) override { return false; }
  bool InputCheckPos(std::string_view, std::string_view, std::string_view, std::string&, bool&) override {
    return false;
  }
  qlr::ModalResult ShowListWindow(const qlr::ListWindowRequest&, std::string&, std::vector<int>&) override {
    return qlr::mrAbort;
  }
  bool failed = false;
};

int Usage() {
  std::fprintf(stderr,
               "usage: e2edata.exe --dir D [--group NAME [--shared] [--password PW] [--button CAPTION TEXT [--auto-watch "
               "TITLE] [--phrase PHRASE]]...]... [--generate GROUPS BUTTONS] | --dir D --list [--hints]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qlr::Win32Platform system;
  qlr::Platform& platform = system.platform();
  qlr::GroupTable table;
  qlr::Options options;
  options.WindowX = 720;
  options.WindowY = 100;
  qlr::StoreFolders folders;
  std::vector<std::string> order;
  const double now = platform.clock.Now();
  bool list = false;
  bool hints = false;

  for (int i = 1; i < argc; ++i) {
    const bool hasOne = i + 1 < argc, hasTwo = i + 2 < argc;
    if (!std::strcmp(argv[i], "--dir") && hasOne) {
      folders.DataDir = argv[++i];
      if (folders.DataDir.back() != '\\') folders.DataDir += '\\';
      folders.DefaultDataDir = folders.VarDir = folders.StatDir = folders.TargetDir = folders.DataDir;
    } else if (!std::strcmp(argv[i], "--list")) {
      list = true;
    } else if (!std::strcmp(argv[i], "--hints")) {
      hints = true;
    } else if (!std::strcmp(argv[i], "--group") && hasOne) {
      qlr::GroupRec group;
      group.Name = argv[++i];
      table.AppendGroup(std::move(group));
      order.push_back(table.Groups.back().Name);
    } else if (!std::strcmp(argv[i], "--shared") && table.GroupCount() > 0) {
      table.Groups.back().ShareChanges = true;
    } else if (!std::strcmp(argv[i], "--password") && hasOne && table.GroupCount() > 0) {
      table.Groups.back().Password = argv[++i];
    } else if (!std::strcmp(argv[i], "--button") && hasTwo && table.GroupCount() > 0) {
      const std::string caption = argv[++i];
      const std::string text = argv[++i];
      table.Groups.back().AddButton(qlr::MakeNewButton(caption, "", text, now));
    } else if (!std::strcmp(argv[i], "--generate") && hasTwo) {
      const int groups = std::atoi(argv[++i]), buttons = std::atoi(argv[++i]);
      for (int g = 1; g <= groups; ++g) {
        qlr::GroupRec group;
        group.Name = "Group " + std::to_string(g);
        for (int b = 1; b <= buttons; ++b) {
          std::string text = "Text of button " + std::to_string(b) + " in group " + std::to_string(g) + ".";
          while (text.size() < kGeneratedTextBytes) text += " Some more words of the paragraph.";
          text.resize(kGeneratedTextBytes);
          group.AddButton(qlr::MakeNewButton("Button " + std::to_string(b), "A generated button", text, now));
        }
        order.push_back(group.Name);
        table.AppendGroup(std::move(group));
      }
    } else if (!std::strcmp(argv[i], "--auto-watch") && hasOne && table.Groups.back().NumButtons() > 0) {
      table.Groups.back().Buttons.back().WindowWatch = std::string(argv[++i]) + '\xFD';
    } else if (!std::strcmp(argv[i], "--phrase") && hasOne && table.Groups.back().NumButtons() > 0) {
      table.Groups.back().Buttons.back().ShortcutPhrase = argv[++i];
    } else {
      return Usage();
    }
  }
  if (folders.DataDir.empty() || (table.GroupCount() == 0) == !list) return Usage();
  table.CurGroup = 1;

  NoDialogs dialogs;
  qlrtools::StoreWithoutWindows hooks;
  qlr::DataStore store(qlr::DataStore::Services{platform.files, dialogs, platform.clock, platform.systemInfo, hooks},
                       table, options, folders);
  if (list) {
    if (!store.LoadSettings() || dialogs.failed) return 1;
    for (int g = 1; g <= table.GroupCount(); ++g) {
      const qlr::GroupRec& group = table.Groups[static_cast<std::size_t>(g)];
      std::string line = group.Name + ": ";
      for (int b = 1; b <= group.NumButtons(); ++b) {
        const qlr::ButtonRec& button = group.Buttons[static_cast<std::size_t>(b)];
        line += (b > 1 ? "|" : "") + button.Name + (hints ? " [" + button.Hint + "]" : "") + "=" + button.Text;
      }
      std::printf("%s\n", line.c_str());
    }
    return 0;
  }
  store.GroupOrder() = order;
  store.SaveSettings(false);
  return dialogs.failed ? 1 : 0;
}
