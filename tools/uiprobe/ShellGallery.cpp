// The gallery's shell window: a form with its own window-menu commands that takes dropped files,
// and the tray icon with a balloon and a menu (a checked item, a hidden one and a separator). Once the window is up it posts itself a drop of two files on
// its group-name label, as a file manager would.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "GalleryWindow.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"
#include "ui/TrayIcon.h"

namespace {

using namespace qlr::ui;

constexpr int kCountCommand = 1000;
constexpr int kGreyedCommand = 1005;
const char* const kDroppedPaths[] = {"C:\\Notes\\first.txt", "C:\\Tools\\run, fast.exe"};

// A drop as the shell hands it over: the list of paths in global memory, owned by the receiver.
void PostFileDrop(HWND window, POINT at, const std::vector<std::string>& paths) {
  // Each path ends in a null and one more null closes the list: "a" and "bc" give a, 0, b, c, 0,
  // 0, six bytes. The receiver finds the end by that empty entry.
  std::string list;
  for (const std::string& path : paths) list += path + '\0';
  list += '\0';
  // One block holds the header and the list right behind it. GHND makes it movable, hence the lock
  // to get a pointer, and zero-filled.
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
  if (memory == nullptr) return;
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  // The offset from the start of the block to the first path, not a pointer.
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = at;
  // FALSE means that the point is in client coordinates, so callers must convert it first. fWide
  // is FALSE because the paths are single-byte strings.
  drop->fNC = FALSE;
  drop->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size());
  GlobalUnlock(memory);
  // Once posted, the block belongs to the receiver and must not be touched here. Only a failed
  // post leaves it with this function, which then frees it.
  if (!PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0)) GlobalFree(memory);
}

// Handlers set in the constructor record each event in the plain members below, and State() prints
// those. The handlers capture this, so the object must stay at one address while they can run.
class ShellWindow final : public GalleryWindow {
public:
  explicit ShellWindow(Application& app) : form_(app, "TGalleryShell"), tray_(app, "Quillora gallery"), poster_(app, 300) {
    form_.SetCaption("Gallery: shell");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(100, 100, form_.Scale(360), form_.Scale(160));
    catName_.SetBounds(form_.Scale(8), form_.Scale(8), form_.Scale(200), form_.Scale(21));
    catName_.SetCaption("Drop files here");
    catName_.SetBackColor(0xF0CAA6);
    note_.SetBounds(form_.Scale(8), form_.Scale(40), form_.Scale(330), form_.Scale(60));
    note_.SetWordWrap(true);
    note_.SetCaption("Alt+Space shows the window menu with the gallery's own commands.");

    SystemMenu& menu = form_.SystemMenu();
    menu.Insert(0, kCountCommand, "&Count");
    menu.Insert(1, kGreyedCommand, "&Greyed");
    menu.SetEnabled(kGreyedCommand, false);
    menu.RemoveSizeCommands();
    menu.OnCommand = [this](Form&, int id) {
      lastCommand_ = id;
      ++commands_;
    };

    form_.SetAcceptsFiles(true);
    form_.OnDropFiles = [this](Form&, const FileDrop& drop) {
      ++drops_;
      dropped_ = drop.paths;
      // A drop without a target control is recorded as "form", which keeps it apart from the empty
      // string that means no drop yet.
      dropTarget_ = drop.target != nullptr ? drop.target->Name() : "form";
    };

    trayMenu_.AlignRight = true;
    trayMenu_.Add("&Checked").Checked = true;
    // Hidden, yet given a handler: if it were ever chosen, "hiddenchosen" would leave 0.
    trayMenu_.Add("Hidden", [this](MenuItem&) { ++hiddenChosen_; }).Visible = false;
    trayMenu_.AddSeparator();
    trayMenu_.Add("C&ount", [this](MenuItem&) { ++menuChoices_; });
    tray_.Menu = &trayMenu_;
    tray_.OnClick = [this](TrayIcon&) { ++trayClicks_; };

    form_.Show();
    // Both results are kept because State() is asked later, when the calls are long over.
    trayAdded_ = tray_.Add();
    balloonShown_ = tray_.ShowBalloon("Quillora", "The gallery's balloon", BalloonIcon::Information, 10);

    poster_.OnTimer = [this](Timer& timer) {
      // Switched off first, so the drop is posted once rather than at every interval.
      timer.SetEnabled(false);
      RECT label{};
      GetWindowRect(WindowOf(catName_), &label);
      POINT centre{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
      // GetWindowRect answers in screen coordinates, while the drop needs client ones. A label
      // from 120 to 320 across has its centre at 220; if the client area starts at 103, the drop
      // lands at 117.
      ScreenToClient(WindowOf(form_), &centre);
      PostFileDrop(WindowOf(form_), centre, {std::begin(kDroppedPaths), std::end(kDroppedPaths)});
    };
    // Enabled last, after the handler is set and the form is shown, because the handler needs real
    // windows to measure.
    poster_.SetEnabled(true);
  }

  std::string State() const override {
    std::ostringstream out;
    out << "trayadded=" << trayAdded_ << "\nballoon=" << balloonShown_ << "\ntrayshown=" << tray_.Shown()
        << "\nsyscommand=" << lastCommand_ << "\nsyscommands=" << commands_ << "\ndrops=" << drops_ << "\ndropped=";
    // The separator is "|" because Windows allows no such character in file names, whereas the
    // second sample path has a comma and a space.
    for (std::size_t i = 0; i < dropped_.size(); ++i) out << (i ? "|" : "") << dropped_[i];
    out << "\ndroptarget=" << dropTarget_ << "\ntrayclicks=" << trayClicks_ << "\nmenuchoices=" << menuChoices_
        << "\nhiddenchosen=" << hiddenChosen_ << "\n";
    return out.str();
  }

  std::string Points() const override { return {}; }
  Form& Window() override { return form_; }

private:
  // Must come first: the labels are created through it and the tray menu takes its application
  // from it, and members are initialized in the order of declaration.
  Form form_;
  Label& catName_ = form_.Add<Label>("CatName");
  Label& note_ = form_.Add<Label>("Note");
  TrayIcon tray_;
  PopupMenu trayMenu_{form_.App()};
  Timer poster_;
  bool trayAdded_ = false;
  bool balloonShown_ = false;
  int lastCommand_ = 0;
  int commands_ = 0;
  int drops_ = 0;
  std::vector<std::string> dropped_;
  std::string dropTarget_;
  int trayClicks_ = 0;
  int menuChoices_ = 0;
  int hiddenChosen_ = 0;
};

}  // namespace

std::unique_ptr<GalleryWindow> MakeShellGallery(Application& app) { return std::make_unique<ShellWindow>(app); }
