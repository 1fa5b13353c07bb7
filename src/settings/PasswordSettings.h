#pragma once
#include <string>
#include <string_view>

namespace qlr {

class SharedDialogs;
struct Options;

// The data file's password as the password flows change it.
class DataFilePasswordStore {
public:
  virtual ~DataFilePasswordStore() = default;
  virtual std::string CurrentPassword() = 0;
  virtual std::string DefaultPassword() = 0;
  // Whether the data file's header deciphers under typed to a text that holds the marker.
  virtual bool PasswordIsRight(std::string_view typed) = 0;
  // The password and the header enciphered under it.
  virtual void SetPassword(const std::string& password) = 0;
  // The full save, which writes the data and the variables under the current password; true when
  // it was written.
  virtual bool SaveAll() = 0;
};

// Setting, changing and removing the data file's password, and the two boxes that ask for it at
// start and when the button window comes back. Every change is saved at once; a save that fails
// puts the password and the boxes back as they were, so the files and the settings never disagree.
class PasswordSettings {
public:
  PasswordSettings(SharedDialogs& dialogs, DataFilePasswordStore& store, Options& options)
      : dialogs_(dialogs), store_(store), options_(options) {}

  void SetPasswordButtonClick();
  // The user clicked the box; what happens depends on whether it was ticked.
  void PasswordStartupClicked();
  void PasswordPopupClicked();

private:
  // Asks the current password and checks it; false when cancelled or wrong (and said so).
  bool CurrentPasswordGiven();
  // The password becomes this one and is saved; a failed save restores the state from before.
  void Commit(const std::string& password, bool startup, bool popup);

  SharedDialogs& dialogs_;
  DataFilePasswordStore& store_;
  Options& options_;
};

}  // namespace qlr
