#pragma once

namespace qlr {

// What an export writes of a group: the boxes of the export options dialog.
struct ExportChoices {
  bool Password = true;    // the group password
  bool Monitoring = true;  // monitored application and window title
  bool Columns = true;     // the column count (else 1)
  bool Location = true;    // the remembered-position flag (group file) or X and Y (CSV)
  bool Color = true;       // the colours (else black on the button face)
  bool Key = true;         // shortcut keys
  bool Phrase = true;      // shortcut phrases
  bool Watch = true;       // window-watch texts
  bool Protect = false;    // an edit password guards the imported group (group files only)
  bool operator==(const ExportChoices&) const = default;
};

}  // namespace qlr
