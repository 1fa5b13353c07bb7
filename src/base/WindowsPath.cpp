/*
 * Works on Windows paths purely as text, without looking at the disk. The extracting functions cut
 * at the last separator or colon, while normalising splits off the root, resolves the remaining
 * parts on a stack and joins them again. Comparing two paths relies on that normal form, and mask
 * matching stands apart from the rest.
 */
#include "base/WindowsPath.h"

#include <vector>

#include "base/AsciiCase.h"

namespace qlr {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDriveLetter(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::size_t LastSeparatorOrColon(std::string_view path) {
  // Counts one above the index, since an unsigned index can't drop below 0 to end the loop.
  for (std::size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1]) || path[i - 1] == ':') return i - 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::string IncludeTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (result.empty() || !IsSeparator(result.back())) result += '\\';
  return result;
}

std::string ExcludeTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && IsSeparator(result.back())) result.pop_back();
  return result;
}

std::string ExtractFilePath(std::string_view path) {
  const std::size_t at = LastSeparatorOrColon(path);
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string ExtractFileName(std::string_view path) {
  const std::size_t at = LastSeparatorOrColon(path);
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string ExtractFileDrive(std::string_view path) {
  if (HasDriveLetter(path)) return std::string(path.substr(0, 2));
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    // \\server\share: up to the separator after the share name.
    std::size_t separators = 0;
    for (std::size_t i = 2; i < path.size(); ++i) {
      // The second separator after the leading pair ends the root: "\\srv\share\dir" gives
      // "\\srv\share".
      if (IsSeparator(path[i]) && ++separators == 2) return "\\\\" + std::string(path.substr(2, i - 2));
    }
    return "\\\\" + std::string(path.substr(2));
  }
  return {};
}

std::string NormalizeWindowsPath(std::string_view path) {
  std::string root = ExtractFileDrive(path);
  // The root is as long as the text it was taken from, so its size marks where the rest begins;
  // this must come before its slashes are changed.
  std::string_view rest = path.substr(root.size());
  for (char& c : root) {
    if (c == '/') c = '\\';
  }
  const bool absolute = !rest.empty() && IsSeparator(rest.front());
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view part = rest.substr(start, end - start);
    if (part == "..") {
      // A ".." cancels the part before it. With none to cancel, a relative path keeps it, so
      // "a\..\..\b" becomes "..\b", while a rooted one drops it, so "C:\..\x" becomes "C:\x".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (root.empty() && !absolute) {
        parts.push_back(part);
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string result = root;
  if (absolute || (!root.empty() && root[0] == '\\')) result += '\\';
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += '\\';
    result += parts[i];
  }
  // Drops the backslash left when no parts follow a share root, but keeps it for "C:\" and for a
  // lone "\".
  if (result.size() > 1 && result.back() == '\\' && !(result.size() == 3 && result[1] == ':')) result.pop_back();
  return result;
}

bool SamePath(std::string_view a, std::string_view b) {
  return SameTextAscii(NormalizeWindowsPath(a), NormalizeWindowsPath(b));
}

bool MatchesFileMask(std::string_view name, std::string_view mask) {
  // Handled first because the loop below would demand a dot in the name for "*.*".
  if (mask == "*.*" || mask == "*") return true;
  // Iterative match with one back-tracking point for the last star.
  std::size_t n = 0, m = 0, starAt = std::string_view::npos, resumeAt = 0;
  const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  const auto same = [&](char x, char y) { return upper(x) == upper(y); };
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || same(mask[m], name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starAt = m++;
      resumeAt = n;
    } else if (starAt != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching restarts behind it. For
      // "aab" against "*ab", the try at the first "a" fails at the second, and the try from there
      // succeeds.
      m = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  // "name.*" also matches "name" without an extension, as on Windows.
  if (m + 2 == mask.size() && mask[m] == '.' && mask[m + 1] == '*') return true;
  // Mask characters still left mean the name was too short, as for "ab" against "abc".
  return m == mask.size();
}

}  // namespace qlr
