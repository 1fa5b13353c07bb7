#pragma once
#include <string>
#include <string_view>

namespace qlr {

// Windows path text: drive letters or \\server\share roots, backslashes, names that compare
// without regard to case. Forward slashes are taken as backslashes.

std::string IncludeTrailingBackslash(std::string_view path);
std::string ExcludeTrailingBackslash(std::string_view path);
// Everything up to and including the last backslash or drive colon.
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
// "C:" or "\\server\share"; "" for a relative path.
std::string ExtractFileDrive(std::string_view path);
// Backslashes only, no doubled separators, "." and ".." resolved, no trailing backslash except
// after a drive root ("C:\").
std::string NormalizeWindowsPath(std::string_view path);
// Equal after normalising, without regard to the case of ASCII letters.
bool SamePath(std::string_view a, std::string_view b);
// A file name against a mask with * and ?, without regard to case; "*.*" matches every name.
bool MatchesFileMask(std::string_view name, std::string_view mask);

}  // namespace qlr
