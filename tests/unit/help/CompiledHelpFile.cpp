/*
 * Reads pages and page names out of a compiled help file through chmlib. The constructor opens the
 * handle that Read and Pages share, and the destructor closes it. If opening failed, Read returns
 * no value and Pages an empty list.
 */
#include "CompiledHelpFile.h"

#include <chm_lib.h>

namespace qlr::testsupport {

CompiledHelpFile::CompiledHelpFile(const std::string& path) : file_(chm_open(path.c_str())) {}

CompiledHelpFile::~CompiledHelpFile() {
  if (file_) chm_close(file_);
}

std::optional<std::string> CompiledHelpFile::Read(const std::string& name) const {
  chmUnitInfo unit{};
  if (!file_ || chm_resolve_object(file_, name.c_str(), &unit) != CHM_RESOLVE_SUCCESS) return std::nullopt;
  std::string text(static_cast<std::size_t>(unit.length), '\0');
  const auto read = chm_retrieve_object(file_, &unit, reinterpret_cast<unsigned char*>(text.data()), 0,
                                        static_cast<LONGINT64>(unit.length));
  // A short read counts as a failure, so the caller gets the whole object or nothing.
  if (read != static_cast<LONGINT64>(unit.length)) return std::nullopt;
  return text;
}

std::vector<std::string> CompiledHelpFile::Pages() const {
  std::vector<std::string> pages;
  if (!file_) return pages;
  // The library takes a plain function pointer, so the lambda captures nothing and reaches the
  // list through the context argument.
  chm_enumerate(
      file_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
      [](chmFile*, chmUnitInfo* unit, void* context) {
        const std::string name = unit->path;
        if (name.ends_with(".htm")) static_cast<std::vector<std::string>*>(context)->push_back(name);
        return CHM_ENUMERATOR_CONTINUE;
      },
      &pages);
  return pages;
}

}  // namespace qlr::testsupport
