/*
 * Runs one file or folder dialog modally and writes the outcome as key=value lines. The kind in
 * args[3] picks the branch, which sets up its dialog, calls Execute() and then reads the answer
 * back from it. The text is collected first, and the result file is opened only after the dialog
 * has closed.
 */
#include "Pickers.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/FolderDialog.h"

namespace {

using namespace qlr::ui;

constexpr char kGroupFilter[] =
    "Quillora Group files (*.qgf)|*.qgf|Comma Separated Value files (*.csv)|*.csv|All files (*.*)|*.*";

// The extension of the picked type replaces the one of the shown name: ".qgf", ".csv" or none.
void GiveTypeExtension(FileDialog& dialog, std::string& shownName) {
  const std::size_t dot = shownName.rfind('.');
  // A dot with a slash after it belongs to a folder, so "C:\my.dir\notes" loses nothing. With
  // filter 1, "notes.csv" is cut to "notes" and becomes "notes.qgf"; filter 3 adds nothing.
  if (dot != std::string::npos && shownName.find_first_of("\\/", dot) == std::string::npos) shownName.erase(dot);
  if (dialog.FilterIndex == 1) shownName += ".qgf";
  if (dialog.FilterIndex == 2) shownName += ".csv";
}

}  // namespace

int RunPicker(Application& app, const std::string& resultPath, const std::vector<std::string>& args) {
  // Missing arguments read as empty strings, so a short command line never indexes past the end.
  auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
  const std::string kind = arg(3);
  std::ostringstream result;
  if (kind == "open" || kind == "save") {
    FileDialog dialog(app, kind == "open" ? FileDialogKind::Open : FileDialogKind::Save);
    dialog.Title = kind == "open" ? "Import Quillora Group File" : "Export Quillora Group File";
    dialog.Filter = kGroupFilter;
    dialog.DefaultExt = "qgf";
    dialog.InitialDir = arg(4);
    dialog.FileName = arg(5);
    if (kind == "save") dialog.OnTypeChange = &GiveTypeExtension;
    const bool chosen = dialog.Execute();
    result << "result=" << chosen << "\nfile=" << dialog.FileName << "\nfilterindex=" << dialog.FilterIndex << "\n";
  } else if (kind == "folder") {
    FolderDialog dialog(app);
    dialog.Caption = "Select the data folder";
    dialog.StartFolder = arg(4);
    std::string lastNote;
    // lastNote keeps the latest answer beyond the callback, so the result can report the note last
    // given.
    dialog.NoteFor = [&](const std::string& folder) {
      const std::string marker = folder + "\\marker.txt";
      lastNote = GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES ? "This folder holds the marker" : "";
      return lastNote;
    };
    const bool chosen = dialog.Execute();
    result << "result=" << chosen << "\nfolder=" << dialog.Folder() << "\nnote=" << lastNote << "\n";
  } else {
    // Returns before the result file is opened, so an unknown kind writes nothing.
    return 2;
  }
  std::ofstream out(resultPath, std::ios::binary);
  out << result.str();
  return out ? 0 : 1;
}
