/*
 * Keeps single named values in one section of the settings file. Each call reads the whole file
 * afresh, and a change replaces the whole file with the edited text, so no state is held between
 * calls.
 */
#include "store/SavedVariablesFile.h"

#include "base/IniFile.h"
#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"

namespace qlr {
namespace {

constexpr const char* kSettingsFile = "quillora.ini";
constexpr const char* kSection = "Variables";

}  // namespace

std::string SavedVariablesFile::Path() const { return folders_.DataDir + kSettingsFile; }

std::optional<std::string> SavedVariablesFile::Load(std::string_view key) {
  return ReadIniFile(files_, Path()).ReadValue(kSection, key);
}

bool SavedVariablesFile::Save(std::string_view key, std::string_view value) {
  if (!IniFile::CanHoldKey(key)) return false;
  // Read-only mode reports success although nothing is stored; false is kept for a key the file
  // cannot hold.
  if (folders_.ReadOnlyMode) return true;
  IniFile settings = ReadIniFile(files_, Path());
  settings.WriteString(kSection, key, value);
  ReplaceFile(files_, Path(), settings.Text());
  return true;
}

void SavedVariablesFile::Delete(std::string_view key) {
  if (folders_.ReadOnlyMode) return;
  IniFile settings = ReadIniFile(files_, Path());
  // A key that is not there leaves the file untouched.
  if (!settings.ValueExists(kSection, key)) return;
  settings.DeleteKey(kSection, key);
  ReplaceFile(files_, Path(), settings.Text());
}

}  // namespace qlr
