#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "store/GroupTable.h"
#include "store/LineCipher.h"
#include "store/LineReader.h"

namespace qlr {

// The data file "datafile.enc": the groups and buttons of the table, every free-text field one
// enciphered line. The number of groups is not in the file; the settings file keeps it.

// The enciphered marker that heads the file; empty when the current password cannot encipher.
std::string DataFileHeaderFor(LineCipher& cipher);
// The marker text itself.
std::string_view DataFileMarker();

// The whole file, CR LF lines, handed to write piece after piece. False, with nothing written, when
// the marker does not encipher (the password cannot be used), so a save never writes a file of
// empty fields; false also when write refused a piece.
bool WriteDataFile(const GroupTable& table, LineCipher& cipher, std::string_view ownerText,
                   const std::function<bool(std::string_view)>& write);

struct DataFileReadResult {
  int groupsRead = 0;
  bool endedEarly = false;  // a group, or the rest of one, could not be read
  bool repaired = false;    // a field or a later section could not be read: left empty or defaulted
};

// Reads the groups after the header line (already checked) into table.Groups from 1 on; the table
// ends up with exactly the groups read. The file's own end of the group section decides how many
// groups there are, whatever the settings file says. A group whose counts are damaged, negative or
// more than the rest of the file could hold is skipped up to the next whole group; the later
// sections are then not read and keep their defaults, so no line lands on the wrong group. A group
// name that does not decipher is left empty for the caller to replace.
DataFileReadResult ReadDataFileGroups(LineReader& lines, GroupTable& table, LineCipher& cipher, const Rect& desktop,
                                      const Size& primary);

// The old plain file "datafile.txt": group fields plain, button texts through the legacy scramble.
// Up to groupCount groups, ending at an empty name; the table ends up with the groups read.
DataFileReadResult ReadLegacyDataFile(std::string_view text, GroupTable& table, int groupCount, bool dataEncrypted);

// The most groups a data file of that size could hold: a bound for what a count may allocate.
std::size_t MostGroupsIn(std::uint64_t fileBytes);

}  // namespace qlr
