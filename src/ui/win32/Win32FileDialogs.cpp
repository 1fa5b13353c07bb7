/*
 * Shows the system's file and folder pickers for a dialog object and writes the user's answer back
 * into it. Each run fills a request structure from the object, blocks while the picker is open and
 * reads the result afterwards. The object's address travels through the request, so the callbacks
 * can ask it questions while the picker is still open. A cancelled picker returns false and leaves
 * the object's answer as it was.
 */
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "platform/win32/Win32LateBound.h"
#include "platform/win32/WindowHandleConversion.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/FolderDialog.h"
#include "ui/Form.h"
#include "ui/win32/Win32Backend.h"

namespace qlr::ui {

namespace {

// Counts the closing zero byte: lstrcpynA cuts a longer starting name to 4095 characters.
constexpr DWORD kFileNameCapacity = 4096;
// The name box of the file dialog: a combo box in the explorer style, an edit box before it.
constexpr int kNameComboId = 0x047C;  // cmb13
constexpr int kNameEditId = 0x0480;   // edt1

// The filter list as the dialog wants it: every text ended by a zero byte, and one more at the end.
std::string FilterList(const FileDialog& dialog) {
  // One filter "Text" with "*.txt" gives Text, 0, *.txt, 0, 0. Without filters the list is a
  // single zero byte, which RunFileDialog recognises by its size of 1.
  std::string list;
  for (const FileFilter& filter : dialog.Filters()) {
    list += filter.description;
    list += '\0';
    list += filter.pattern;
    list += '\0';
  }
  list += '\0';
  return list;
}

// Lets the dialog object rewrite the typed name when the user picks another file type. Every path
// returns 0, so the system's own handling goes on.
UINT_PTR CALLBACK FileDialogHook(HWND hookWindow, UINT msg, WPARAM, LPARAM lParam) {
  if (msg != WM_NOTIFY) return 0;
  const auto* notify = reinterpret_cast<const OFNOTIFYA*>(lParam);
  if (notify->hdr.code != CDN_TYPECHANGE) return 0;
  auto* dialog = reinterpret_cast<FileDialog*>(notify->lpOFN->lCustData);
  // In the explorer style the hook gets a child window of the dialog; the name box belongs to the
  // parent.
  HWND dialogWindow = GetParent(hookWindow);
  int boxId = kNameComboId;
  HWND box = GetDlgItem(dialogWindow, boxId);
  if (box == nullptr) {
    boxId = kNameEditId;
    box = GetDlgItem(dialogWindow, boxId);
  }
  if (dialog == nullptr || box == nullptr) return 0;
  char shown[MAX_PATH] = {};
  GetWindowTextA(box, shown, sizeof shown);
  const std::string before = shown;
  const std::string after = dialog->UserTypeChanged(static_cast<int>(notify->lpOFN->nFilterIndex), before);
  // The message goes to the dialog with the id of the box that was found, and only for a changed
  // name, so an unchanged box is not rewritten.
  if (after != before) {
    SendMessageA(dialogWindow, CDM_SETCONTROLTEXT, static_cast<WPARAM>(boxId), reinterpret_cast<LPARAM>(after.c_str()));
  }
  return 0;
}

// The fallback serves both a missing form and a form without a window, so the picker still gets an
// owner window.
HWND OwnerOf(Form* owner, HWND fallback) {
  HWND window = owner != nullptr ? ToHwnd(owner->Handle()) : nullptr;
  return window != nullptr ? window : fallback;
}

// The labels under the folder picker's caption: the selected path, and the caller's note for it.
// Their ids stay clear of the picker's own controls (0x3741 and up).
constexpr int kPathLabelId = 0x5101;
constexpr int kNoteLabelId = 0x5102;

void AddFolderLabels(HWND picker) {
  RECT client{};
  GetClientRect(picker, &client);
  const HFONT font = reinterpret_cast<HFONT>(SendMessageA(picker, WM_GETFONT, 0, 0));
  // Both labels end 16 pixels before the right edge: in a client area 318 wide the path label gets
  // 318 - 16 - 16 = 286 pixels, the note label 318 - 175 - 16 = 127.
  const struct {
    int id, left, top;
    DWORD ellipsis;
  } labels[] = {{kPathLabelId, 16, 30, SS_PATHELLIPSIS}, {kNoteLabelId, 175, 11, SS_ENDELLIPSIS}};
  for (const auto& label : labels) {
    HWND made = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | label.ellipsis, label.left, label.top,
                                client.right - label.left - 16, 24, picker, reinterpret_cast<HMENU>(
                                    static_cast<INT_PTR>(label.id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

// FALSE ends the enumeration at the first tree view; until then found keeps the null its caller
// put there.
BOOL CALLBACK FindFolderTree(HWND child, LPARAM found) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, WC_TREEVIEWA) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

// The picker of the new style selects the start folder without scrolling it into view.
void ShowSelectedFolder(HWND picker) {
  HWND tree = nullptr;
  EnumChildWindows(picker, &FindFolderTree, reinterpret_cast<LPARAM>(&tree));
  if (tree == nullptr) return;
  if (HTREEITEM selected = TreeView_GetSelection(tree)) TreeView_EnsureVisible(tree, selected);
}

int CALLBACK FolderDialogCallback(HWND picker, UINT msg, LPARAM param, LPARAM data) {
  auto* dialog = reinterpret_cast<FolderDialog*>(data);
  if (msg == BFFM_INITIALIZED) {
    // The labels must exist before the start folder is selected, because that selection can come
    // back as BFFM_SELCHANGED, which writes into them.
    AddFolderLabels(picker);
    const std::string start = dialog->StartPath();
    SetDlgItemTextA(picker, kPathLabelId, start.c_str());
    if (!start.empty()) SendMessageA(picker, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(start.c_str()));
  } else if (msg == BFFM_SELCHANGED) {
    char path[MAX_PATH] = {};
    // A virtual folder has no file system path: both labels are then emptied and the dialog object
    // is not asked for a note.
    if (!SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(param), path)) path[0] = '\0';
    SetDlgItemTextA(picker, kPathLabelId, path);
    SetDlgItemTextA(picker, kNoteLabelId, path[0] != '\0' ? dialog->UserSelected(path).c_str() : "");
    ShowSelectedFolder(picker);
  }
  return 0;
}

}  // namespace

bool Win32Backend::RunFileDialog(FileDialog& dialog) {
  std::vector<char> name(kFileNameCapacity, '\0');
  lstrcpynA(name.data(), dialog.FileName.c_str(), static_cast<int>(name.size()));
  // The request holds bare pointers, so this string and the name buffer must live until the dialog
  // has closed.
  const std::string filters = FilterList(dialog);
  OPENFILENAMEA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = OwnerOf(dialog.Owner, appWindow_);
  request.lpstrFilter = filters.size() > 1 ? filters.c_str() : nullptr;
  request.nFilterIndex = static_cast<DWORD>(dialog.ValidFilterIndex());
  request.lpstrFile = name.data();
  request.nMaxFile = static_cast<DWORD>(name.size());
  request.lpstrInitialDir = dialog.InitialDir.empty() ? nullptr : dialog.InitialDir.c_str();
  request.lpstrTitle = dialog.Title.empty() ? nullptr : dialog.Title.c_str();
  request.lpstrDefExt = dialog.DefaultExt.empty() ? nullptr : dialog.DefaultExt.c_str();
  // The program's own paths are absolute; still, a dialog must not move the current folder.
  request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
  if (dialog.OnTypeChange) {
    request.Flags |= OFN_ENABLEHOOK;
    request.lpfnHook = &FileDialogHook;
    request.lCustData = reinterpret_cast<LPARAM>(&dialog);
  }
  static const auto open = LateBound<decltype(::GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
  static const auto save = LateBound<decltype(::GetSaveFileNameA)>("comdlg32.dll", "GetSaveFileNameA");
  const auto show = dialog.Kind() == FileDialogKind::Open ? open : save;
  // The name buffer is input and output at once. A null function pointer counts as a cancelled
  // dialog.
  const BOOL chosen = show != nullptr && show(&request);
  if (!chosen) return false;
  dialog.FileName = name.data();
  dialog.FilterIndex = static_cast<int>(request.nFilterIndex);
  return true;
}

bool Win32Backend::RunFolderDialog(FolderDialog& dialog) {
  // The picker of the new style runs on the component model.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  char display[MAX_PATH] = {};
  BROWSEINFOA request{};
  request.hwndOwner = appWindow_;
  request.pszDisplayName = display;
  request.lpszTitle = dialog.Caption.c_str();
  request.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  request.lpfn = &FolderDialogCallback;
  request.lParam = reinterpret_cast<LPARAM>(&dialog);
  // Null means the user cancelled; otherwise the id list belongs to this function, which frees it
  // even when it has no path.
  LPITEMIDLIST chosen = SHBrowseForFolderA(&request);
  bool ok = false;
  if (chosen != nullptr) {
    char path[MAX_PATH] = {};
    ok = SHGetPathFromIDListA(chosen, path) != FALSE;
    if (ok) dialog.UserChose(path);
    CoTaskMemFree(chosen);
  }
  // A thread that already had COM initialised reports S_FALSE, which is also a success and needs
  // its own CoUninitialize. A failure, such as a different threading mode, must not be balanced.
  if (SUCCEEDED(com)) CoUninitialize();
  return ok;
}

}  // namespace qlr::ui
