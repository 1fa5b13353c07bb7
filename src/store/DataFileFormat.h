#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "store/GroupTable.h"
#include "store/LineCipher.h"

namespace qlr {

// The data file "datafile.enc": the groups and buttons of the table, every free-text field one
// enciphered line. The number of groups is not in the file; the settings file keeps it.

// The enciphered marker that heads the file; empty when the current password cannot encipher.
std::string DataFileHeaderFor(LineCipher& cipher);
// The marker text itself.
std::string_view DataFileMarker();

// The whole file, CR LF lines. Nothing when the marker does not encipher (the password cannot be
// used), so a save never writes a file of empty fields.
std::optional<std::string> WriteDataFile(const GroupTable& table, LineCipher& cipher, std::string_view ownerText);

// Lines of a stored text file; a missing line reads as "".
class LineReader {
public:
  explicit LineReader(std::string_view text);
  bool AtEnd() const { return at_ >= text_.size(); }
  std::size_t BytesLeft() const { return AtEnd() ? 0 : text_.size() - at_; }
  std::size_t Position() const { return at_; }
  void Seek(std::size_t position) { at_ = position; }
  std::string_view Next();

private:
  std::string_view text_;
  std::size_t at_ = 0;
};

struct DataFileReadResult {
  int groupsRead = 0;
  bool endedEarly = false;  // the group section ended before groupCount groups
};

// Reads the groups after the header line (already checked) into table.Groups[1..groupCount],
// which the caller has sized. The file's own end of the group section decides how many groups
// there are: groups beyond groupCount are appended, and fewer groups are read with their later
// sections. Counts that are not numbers, negative or absurd end the group section as damaged;
// the later sections are then not read and keep their defaults, so no line lands on the wrong
// group.
DataFileReadResult ReadDataFileGroups(LineReader& lines, GroupTable& table, int groupCount, LineCipher& cipher,
                                      const Rect& desktop, const Size& primary);

// The old plain file "datafile.txt": group fields plain, button texts through the legacy scramble.
DataFileReadResult ReadLegacyDataFile(std::string_view text, GroupTable& table, int groupCount, bool dataEncrypted);

}  // namespace qlr
