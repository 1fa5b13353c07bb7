// uiprobe: shows one of the shared dialogs on real windows and writes what the user answered, so
// that end-to-end tests can drive the dialogs with real keys.
//
//   uiprobe <result-file> message <warning|error|information|confirmation> <buttons> <text>
//   uiprobe <result-file> query|querypos <caption> <prompt> <text>
//   uiprobe <result-file> checkpos <caption> <prompt> <check caption> <text> <0|1>
//   uiprobe <result-file> list <caption> <0|1 multiple> <columns> <line>...
//   uiprobe <result-file> gallery <family>      (Gallery.h)
//   uiprobe <result-file> pick <kind> ...        (Pickers.h)
//   uiprobe <result-file> grid-lifecycle <rounds> (GridLifecycle.h)
//
// <buttons> is a comma list of yes,no,ok,cancel,abort,retry,ignore,all,notoall,yestoall,help.
// In texts "\n" stands for a line feed. Once the dialog is up, "<result-file>.shown" gets its
// caption, bounds, the cursor position, the cursor's monitor and work area, and whether it is
// topmost, uncovered and in the foreground; when it closes, <result-file> gets "result=" and the
// answer. Files, because the standard output of a windowed program may be lost.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Gallery.h"
#include "GridLifecycle.h"
#include "Pickers.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormDialogs.h"
#include "ui/Monitor.h"
#include "ui/Timer.h"
#include "ui/win32/Win32Ui.h"

namespace {

using namespace qlr;
using namespace qlr::ui;

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

MsgDlgButtons ParseButtons(const std::string& list) {
  static const std::map<std::string, MsgDlgButtons> names = {
      {"yes", mbYes},       {"no", mbNo},   {"ok", mbOK},           {"cancel", mbCancel},
      {"abort", mbAbort},   {"retry", mbRetry}, {"ignore", mbIgnore}, {"all", mbAll},
      {"notoall", mbNoToAll}, {"yestoall", mbYesToAll}, {"help", mbHelp}};
  MsgDlgButtons buttons = 0;
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    const auto found = names.find(name);
    if (found != names.end()) buttons |= found->second;
  }
  return buttons;
}

MsgDlgType ParseType(const std::string& name) {
  if (name == "warning") return MsgDlgType::mtWarning;
  if (name == "error") return MsgDlgType::mtError;
  if (name == "confirmation") return MsgDlgType::mtConfirmation;
  return MsgDlgType::mtInformation;
}

// Notes where the dialog stands once it is on the screen.
void ReportShown(Application& app, const std::string& path) {
  for (Form* form : app.Forms()) {
    if (!form->Visible()) continue;
    HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(form->Handle()));
    RECT rect{};
    GetWindowRect(window, &rect);
    const Point cursor = app.CursorPos();
    const bool topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    // Nothing covers the dialog: the window at its centre is the dialog (or one of its controls).
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const bool uncovered = GetAncestor(WindowFromPoint(centre), GA_ROOT) == window;
    const MonitorList monitors = app.Monitors();
    const Monitor& monitor = MonitorNearest(monitors, cursor);
    auto text = [](const qlr::Rect& r) {
      return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
             std::to_string(r.bottom);
    };
    std::ofstream out(path, std::ios::binary);
    out << "caption=" << form->Caption() << "\n"
        << "class=" << form->ClassName() << "\n"
        << "bounds=" << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom << "\n"
        << "cursor=" << cursor.x << "," << cursor.y << "\n"
        << "monitor=" << text(monitor.bounds) << "\n"
        << "workarea=" << text(monitor.workArea) << "\n"
        << "topmost=" << (topmost ? 1 : 0) << "\n"
        << "uncovered=" << (uncovered ? 1 : 0) << "\n"
        << "foreground=" << (GetForegroundWindow() == window ? 1 : 0) << "\n";
    return;
  }
}

int Run(const std::vector<std::string>& args) {
  if (args.size() < 3) return 2;
  const std::string& resultPath = args[1];
  const std::string& dialog = args[2];
  auto arg = [&](std::size_t i) { return i < args.size() ? Unescape(args[i]) : std::string(); };

  std::unique_ptr<Backend> backend = CreateWin32Backend();
  Application app(*backend);
  app.Title = "uiprobe";
  if (dialog == "gallery") return RunGallery(app, resultPath, arg(3));
  if (dialog == "pick") return RunPicker(app, resultPath, args);
  if (dialog == "grid-lifecycle") {
    return RunGridLifecycle(app, resultPath, std::atoi(arg(3).c_str()));
  }
  FormDialogs dialogs(app);
  Timer reporter(app, 500, true);
  reporter.OnTimer = [&](Timer& timer) {
    ReportShown(app, resultPath + ".shown");
    timer.SetEnabled(false);
  };

  std::ostringstream result;
  if (dialog == "message") {
    result << "result=" << dialogs.MyMessageDlg(arg(5), ParseType(arg(3)), ParseButtons(arg(4))) << "\n";
  } else if (dialog == "query" || dialog == "querypos") {
    std::string text = arg(5);
    const bool ok = dialog == "query" ? dialogs.InputQuery(arg(3), arg(4), text) : dialogs.InputQueryPos(arg(3), arg(4), text);
    result << "result=" << (ok ? 1 : 0) << "\ntext=" << text << "\n";
  } else if (dialog == "checkpos") {
    std::string text = arg(6);
    bool checked = arg(7) == "1";
    const bool ok = dialogs.InputCheckPos(arg(3), arg(4), arg(5), text, checked);
    result << "result=" << (ok ? 1 : 0) << "\ntext=" << text << "\nchecked=" << (checked ? 1 : 0) << "\n";
  } else if (dialog == "list") {
    ListWindowRequest request;
    request.caption = arg(3);
    request.multiSelect = arg(4) == "1";
    request.columns = std::atoi(arg(5).c_str());
    for (std::size_t i = 6; i < args.size(); ++i) request.lines.push_back(arg(i));
    std::string selection;
    std::vector<int> selected;
    const ModalResult answer = dialogs.ShowListWindow(request, selection, selected);
    result << "result=" << answer << "\nselection=" << selection << "\nselected=";
    for (std::size_t i = 0; i < selected.size(); ++i) result << (i ? "," : "") << selected[i];
    result << "\n";
  } else {
    return 2;
  }
  std::ofstream out(resultPath, std::ios::binary);
  out << result.str();
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  try {
    return Run(args);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "uiprobe: %s\n", error.what());
    return 1;
  }
}
