#pragma once
#include "engine/SavedVariables.h"
#include "platform/FileSystem.h"
#include "store/StoreFolders.h"

namespace qlr {

// The [Variables] section of the settings file in the data folder, where {VAR SAVE name} keeps
// single values. The file is read at every access and rewritten at once through a temporary file,
// so the settings the program writes later keep these keys; in read-only mode nothing is written.
class SavedVariablesFile : public SavedVariables {
public:
  SavedVariablesFile(FileSystem& files, const StoreFolders& folders) : files_(files), folders_(folders) {}

  std::optional<std::string> Load(std::string_view key) override;
  bool Save(std::string_view key, std::string_view value) override;
  void Delete(std::string_view key) override;

private:
  std::string Path() const;

  FileSystem& files_;
  const StoreFolders& folders_;
};

}  // namespace qlr
