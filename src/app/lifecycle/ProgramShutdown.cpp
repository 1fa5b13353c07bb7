#include "app/lifecycle/ProgramShutdown.h"

namespace qlr {

void ProgramShutdown::CloseQuery() {
  if (sessionEnding_) return;
  host_.CloseCompanion();
  host_.CloseEditWindow();
  host_.SaveSettings(true);
  if (host_.BackupOnExitChosen()) host_.MakeExitBackup();
}

bool ProgramShutdown::QueryEndSession() {
  sessionEnding_ = true;
  return true;
}

void ProgramShutdown::EndSession(bool ending) {
  if (!ending) {
    // Another program refused: the session goes on, and a later exit saves as usual.
    sessionEnding_ = false;
    return;
  }
  host_.HaltTyping();
  host_.CloseEditWindow();
  host_.SaveSettings(false);
  host_.EndProgram();
}

}  // namespace qlr
