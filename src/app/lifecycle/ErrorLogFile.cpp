#include "app/lifecycle/ErrorLogFile.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "BuildSettings.h"
#include "base/FormatDateTime.h"
#include "platform/Clock.h"
#include "platform/FileHelpers.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

namespace qlr {

namespace {

constexpr char kLogFolder[] = "Quillora\\";
constexpr char kLogFile[] = "Quillora-error.txt";

// The error's class as the source names it, and for the program's own classes in the form the
// log's readers know: without the namespace and with the leading E ("EConvertError").
std::string ClassNameOf(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        std::free);
  const std::string name = status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
  return LoggedClassName(name);
}

std::string Header() {
  return std::string("Quillora error file. Please email this file to ") + build::SupportEmail +
         "\r\nwith a description of the error you encountered.\r\n";
}

}  // namespace

std::string LoggedClassName(std::string_view name) {
  constexpr std::string_view kOwnNamespace = "qlr::";
  if (name.substr(0, kOwnNamespace.size()) != kOwnNamespace) return std::string(name);
  const std::string_view bare = name.substr(name.rfind("::") + 2);
  const bool named = bare.size() > 1 && bare[0] == 'E' && bare[1] >= 'A' && bare[1] <= 'Z';
  return named ? std::string(bare) : "E" + std::string(bare);
}

std::string ErrorLogLine(std::string_view stamp, const std::exception& error, std::string_view sender) {
  std::string message = error.what();
  // A message with line breaks would read as several errors.
  for (char& c : message) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::string line(stamp);
  line += ": " + ClassNameOf(error) + " " + message + " ";
  line += sender;
  line += "\r\n";
  return line;
}

void ErrorLogFile::LogError(const std::exception& error, std::string_view sender) {
  const std::string local = system_.GetSpecialFolder(csidl::LocalAppData);
  if (local.empty()) return;
  const std::string folder = local + kLogFolder;
  const std::string path = folder + kLogFile;
  const bool isNew = !FileExists(files_, path);
  if (isNew && !ForceDirectories(files_, folder)) return;
  const FileHandle file = files_.CreateFileA(path, FileAccess::Write, FileCreation::OpenAlways);
  if (file == 0) return;
  std::string text = isNew ? Header() : std::string();
  text += ErrorLogLine(FormatDateTime("yymmdd-hhmm", clock_.Now(), FormatSettings{}), error, sender);
  // Failures of the log itself go nowhere: the program carries on either way.
  if (files_.SetFilePointer(file, 0, FileOrigin::End)) WriteAll(files_, file, text);
  files_.CloseHandle(file);
}

}  // namespace qlr
