/*
 * Runs the folder picker through the backend, which reports selections and the final choice back.
 * Paths lose their trailing backslashes on the way in and out, so NoteFor and Folder see one
 * spelling.
 */
#include "ui/FolderDialog.h"

#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr::ui {

namespace {
// "C:\Data\" is "C:\Data"; "C:\" stays a root.
std::string WithoutTrailingBackslash(std::string path) {
  while (path.size() > 1 && path.back() == '\\' && !(path.size() == 3 && path[1] == ':')) path.pop_back();
  return path;
}
}  // namespace

bool FolderDialog::Execute() {
  // Drops the previous run's choice, which a cancel would otherwise leave behind.
  folder_.clear();
  return app_.GetBackend().RunFolderDialog(*this);
}

std::string FolderDialog::StartPath() const { return WithoutTrailingBackslash(StartFolder); }

std::string FolderDialog::UserSelected(const std::string& folder) {
  std::string note;
  app_.Dispatch([&] {
    if (NoteFor) note = NoteFor(WithoutTrailingBackslash(folder));
  });
  return note;
}

void FolderDialog::UserChose(std::string folder) { folder_ = WithoutTrailingBackslash(std::move(folder)); }

}  // namespace qlr::ui
