#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct chmFile;

namespace qlr::testsupport {

// A compiled help file read back with the system's CHM reader, as a help viewer would read it.
class CompiledHelpFile {
public:
  explicit CompiledHelpFile(const std::string& path);
  ~CompiledHelpFile();

  bool IsOpen() const { return file_ != nullptr; }
  // name: a path inside the file, such as "/index.htm".
  std::optional<std::string> Read(const std::string& name) const;
  // Every file inside it that a viewer shows: the names ending in ".htm", with their leading "/".
  std::vector<std::string> Pages() const;

private:
  chmFile* file_;
};

}  // namespace qlr::testsupport
