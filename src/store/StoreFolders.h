#pragma once
#include <string>

namespace qlr {

// Where the store's files live, once resolved at start-up. Every folder ends with a backslash.
struct StoreFolders {
  std::string ProgramDir;      // folder of the running program file
  std::string DefaultDataDir;  // "qlrconfig.ini" lives here
  std::string DataDir;         // "quillora.ini", "datafile.enc", "keyfile.dat", "StatFile.dat"
  std::string TargetDir;       // data folder to move the data to
  std::string VarDir;          // "quillora.var"
  std::string VarTarget;
  std::string StatDir;         // the statistics CSV file
  std::string StatTarget;
  std::string BackupTarget;    // administrator's override of the backup folder; may be empty
  bool UseProgDir = false;     // the writers save into the program folder
  bool ReadOnlyMode = false;   // the program folder is read-only: nothing of these files is written
};

}  // namespace qlr
