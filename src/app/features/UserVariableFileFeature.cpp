/*
 * Loads the user variables into the group table and stages them for a full save. The two halves
 * share unreadablePath_: a load records an invalid file there, setting the file aside clears it,
 * and staging checks it before writing. A load therefore has to come before the first save for an
 * invalid file to be protected.
 */
#include "app/features/UserVariableFileFeature.h"

#include "platform/FileHelpers.h"
#include "platform/FileTransaction.h"
#include "store/UserVariableFileFormat.h"

namespace qlr {

std::string UserVariableFileFeature::FilePath() const { return store_.Folders().VarDir + kUserVariableFile; }

std::string UserVariableFileFeature::SetAside() {
  std::string aside = SetInvalidFileAside(files_, FilePath());
  if (!aside.empty()) unreadablePath_.clear();
  return aside;
}

void UserVariableFileFeature::LoadVariables() {
  const std::string path = FilePath();
  unreadablePath_.clear();
  UserVariableFileRead read;
  // A missing file counts as no variables, so the default variable comes without an error message.
  read.outcome = UserVariableFileRead::Outcome::NoVariables;
  if (FileExists(files_, path)) {
    const auto text = ReadFileText(files_, path);
    read = text ? ReadUserVariableFile(*text, store_.Store().Cipher()) : UserVariableFileRead{};
  }
  // Element 0 is a placeholder: two variables read from the file end up at indexes 1 and 2.
  table_.UserVars.assign(1, VarRec{});
  if (read.outcome == UserVariableFileRead::Outcome::Loaded) {
    for (VarRec& variable : read.variables) table_.UserVars.push_back(std::move(variable));
    return;
  }
  table_.UserVars.push_back(DefaultUserVariable());
  if (read.outcome != UserVariableFileRead::Outcome::Invalid) return;
  unreadablePath_ = path;
  // Read-only mode moves nothing, so unreadablePath_ stays set and the message says the file was
  // left in place.
  const std::string aside = store_.IsReadOnlyMode() ? std::string() : SetAside();
  const std::string kept = aside.empty() ? "The file is left as it is; it is not written over."
                                         : "The file was kept as " + aside + ".";
  dialogs_.MyMessageDlg("Invalid User Variable File. User variables have been reset.\n\n" + path + "\n\n" + kept +
                            "\n\nYou can select a User Variable File in Setup.",
                        MsgDlgType::mtError, mbOK);
}

// True without staging means the variables were skipped, not that the save failed. Once the
// variable folder has changed, the paths differ and the new place is written normally.
bool UserVariableFileFeature::StageVariables(FileTransaction& transaction, std::string& error) {
  // The user's unreadable file outlives any save that cannot move it aside first.
  if (unreadablePath_ == FilePath() && SetAside().empty()) return true;
  const auto write = [this](const FileTransaction::PieceWriter& piece) {
    return WriteUserVariableFile(table_.UserVars, store_.Store().Cipher(), piece);
  };
  if (transaction.Stage(FilePath(), write)) return true;
  error = transaction.Error();
  return false;
}

}  // namespace qlr
