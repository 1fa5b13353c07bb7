#pragma once

namespace qlr {

// What ending the program needs of the rest of it.
class ShutdownHost {
public:
  virtual ~ShutdownHost() = default;
  // Asks the companion program, if one runs, to close.
  virtual void CloseCompanion() = 0;
  // Closes the edit window if it is open, storing nothing: a new button that was never saved
  // goes, as closing the window by hand does.
  virtual void CloseEditWindow() = 0;
  // forceDataDir: the exit's save, into the data folder even where saves go elsewhere.
  virtual void SaveSettings(bool forceDataDir) = 0;
  // Whether the automatic backup mode is "Backup on exit", and making that backup.
  virtual bool BackupOnExitChosen() = 0;
  virtual void MakeExitBackup() = 0;
  // Ends a typing run at its next step.
  virtual void HaltTyping() = 0;
  // Closes the main form, which ends the program.
  virtual void EndProgram() = 0;
};

// The end of the program: an exit the user asked for saves everything, asks the companion to close
// and makes the exit backup; the end of the Windows session does none of that, but still writes
// what changed since the last save, and stops a run that is typing. Either way an edit window that
// is still open closes first, so that the save leaves out a new button the user never saved.
class ProgramShutdown {
public:
  explicit ProgramShutdown(ShutdownHost& host) : host_(host) {}

  // The main form is about to close.
  void CloseQuery();
  // Windows asks whether the session may end: it may.
  bool QueryEndSession();
  // Windows ends the session now (ending), or not after all.
  void EndSession(bool ending);

  bool SessionEnding() const { return sessionEnding_; }

private:
  ShutdownHost& host_;
  bool sessionEnding_ = false;
};

}  // namespace qlr
