#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "app/features/FeatureServices.h"

namespace qlr {

class Clock;
class FileSystem;
class SystemInfo;

// "Quillora-error.txt" in the program's folder under the user's local application data: one line
// per error that escaped an event handler, so that the user can send it in. Writing it never
// shows anything and never fails the program.
class ErrorLogFile final : public ErrorLog {
public:
  ErrorLogFile(FileSystem& files, SystemInfo& system, Clock& clock) : files_(files), system_(system), clock_(clock) {}

  void LogError(const std::exception& error, std::string_view sender) override;

private:
  FileSystem& files_;
  SystemInfo& system_;
  Clock& clock_;
};

// How the log names an error's class (a demangled C++ name): the program's own classes as
// "EConvertError", others as they are.
std::string LoggedClassName(std::string_view name);

// The line written for one error: "yymmdd-hhmm: class message sender", kept on one line.
std::string ErrorLogLine(std::string_view stamp, const std::exception& error, std::string_view sender);

}  // namespace qlr
