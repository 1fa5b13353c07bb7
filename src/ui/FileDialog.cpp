/*
 * Runs the file dialog through the backend and interprets its filter string. Filters splits the
 * string afresh on each call, and ValidFilterIndex checks the chosen number against that result.
 */
#include "ui/FileDialog.h"

#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr::ui {

bool FileDialog::Execute() { return app_.GetBackend().RunFileDialog(*this); }

std::vector<FileFilter> FileDialog::Filters() const {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < Filter.size()) {
    std::size_t end = Filter.find('|', start);
    if (end == std::string::npos) end = Filter.size();
    parts.push_back(Filter.substr(start, end - start));
    start = end + 1;
  }
  std::vector<FileFilter> filters;
  // Stepping in pairs drops a last description without a pattern: "A|*.a|B" has three parts and
  // gives one filter.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
  return filters;
}

int FileDialog::ValidFilterIndex() const {
  const int count = static_cast<int>(Filters().size());
  return FilterIndex >= 1 && FilterIndex <= count ? FilterIndex : 1;
}

std::string FileDialog::UserTypeChanged(int index, std::string shownName) {
  // Stored first, so the handler already reads the new type.
  FilterIndex = index;
  app_.Dispatch([&] {
    if (OnTypeChange) OnTypeChange(*this, shownName);
  });
  return shownName;
}

}  // namespace qlr::ui
