#pragma once
#include <optional>

#include "base/IniFile.h"
#include "platform/Geometry.h"
#include "store/exchange/ExportChoices.h"

namespace qlr {

// The export options dialog's section [Export] of the settings file: its place, and the nine
// states it was closed with (kept for the administrator; the dialog opens with the administrator's
// first states).
std::optional<Point> ReadExportDialogPlace(const IniFile& settings);
void WriteExportDialogState(IniFile& settings, Point place, const ExportChoices& choices);

}  // namespace qlr
